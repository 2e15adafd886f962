#pragma once

#include "metadata/records/RunResult.h"
#include "platform/CString.h"

#include <optional>

namespace Quorvelant::TargetAccess
{
// What the target-connection cache reports to and asks of its host.
class IView
{
public:
    virtual ~IView() = default;

    // Notifications that nothing in this system sends.
    virtual void OnReserved1() = 0;
    virtual void OnReserved2() = 0;

    virtual void ShowMessage(const CString& text) = 0;
    virtual void ReportError(const CString& text) = 0;
    // One error-log record of an ODBC failure.
    virtual void AddErrorLogEntry(const CString& kind, const RunResult& jobContext, const CString& message,
                                  const CString& nativeErrorText, const CString& driverMessage,
                                  const CString& extraText) = 0;
    // Name of the failing operation.
    virtual void SetStatusText(const CString& text) = 0;
    virtual void LogMessage(const CString& text) = 0;
    virtual void BeginProgress(const CString& text, bool cancellable) = 0;
    virtual void EndProgress() = 0;
    // Whether the user may be asked.
    virtual bool IsInteractive() const = 0;
    // Seconds for the login time-out of a first and of a second connect.
    virtual int GetLoginTimeout() const = 0;
    virtual int GetRetryLoginTimeout() const = 0;
    virtual std::optional<int> GetReservedValue1() const = 0;
    // 0 asks for another attempt.
    virtual int AskYesNo(const CString& question) = 0;
    virtual std::optional<int> GetReservedValue2() const = 0;
    virtual RunResult GetDefaultResult() const = 0;
};
} // namespace Quorvelant::TargetAccess
