/*
 * Declares a view that shows nothing: messages, errors, status, progress and log entries are
 * dropped. It reports itself as not interactive, and every question gets a fixed answer without
 * being asked.
 */
#pragma once

#include "loader/IView.h"

namespace Quorvelant::TargetAccess
{
// The view of a host that cannot ask the user: notices go nowhere, questions get their default answer.
class EmptyViewBase : public IView
{
public:
    void OnReserved1() override {}
    void OnReserved2() override {}
    void ShowMessage(const CString&) override {}
    void ReportError(const CString&) override {}
    void AddErrorLogEntry(const CString&, const RunResult&, const CString&, const CString&, const CString&,
                          const CString&) override
    {
    }
    void SetStatusText(const CString&) override {}
    void LogMessage(const CString&) override {}
    void BeginProgress(const CString&, bool) override {}
    void EndProgress() override {}
    bool IsInteractive() const override { return false; }
    // Both login timeouts are fixed at 300, since there is no user to ask for another.
    int GetLoginTimeout() const override { return 300; }
    int GetRetryLoginTimeout() const override { return 300; }
    std::optional<int> GetReservedValue1() const override { return std::nullopt; }
    // Every question gets 1 without being shown.
    int AskYesNo(const CString&) override { return 1; }
    std::optional<int> GetReservedValue2() const override { return std::nullopt; }
    RunResult GetDefaultResult() const override;
};
} // namespace Quorvelant::TargetAccess
