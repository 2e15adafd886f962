#pragma once

#include "app/InteractiveOptionsView.h"
#include "platform/CString.h"

#include <utility>
#include <vector>

// The actions the dialog offers, in this order.
const std::vector<CString>& InteractiveActionTexts();
// The log levels the dialog offers, "0" to "9": the index is the level.
const std::vector<CString>& InteractiveLogLevelTexts();

// Presenter of the options dialog: keeps the presets until the dialog opens, then asks the view.
class InteractiveOptions
{
public:
    explicit InteractiveOptions(InteractiveOptionsView& view);
    // Overwrites the preset password.
    ~InteractiveOptions();
    InteractiveOptions(const InteractiveOptions&) = delete;
    InteractiveOptions& operator=(const InteractiveOptions&) = delete;

    // Presets: only stored.
    void SetActionIndex(int index) { actionIndex_ = index; }
    void SetLogLevelIndex(int index) { logLevelIndex_ = index; }
    void SetDsn(const CString& dsn) { dsn_ = dsn; }
    void SetDsnArchitecture(int architecture) { dsnArchitecture_ = architecture; }
    void SetUserName(const CString& userName) { userName_ = userName; }
    void SetPassword(const CString& password) { password_ = password; }
    void SetSchema(const CString& schema) { schema_ = schema; }
    void SetObjectName(const CString& objectName) { objectName_ = objectName; }
    void SetTargetDatabaseId(const CString& targetDatabaseId) { targetDatabaseId_ = targetDatabaseId; }

    // Pushes the lists and the presets into the view.
    void Initialise();

    // The view's answers, not the presets.
    std::pair<CString, int> GetAction() { return view_.GetAction(); }
    int GetLogLevel() { return view_.GetLogLevel(); }
    CString GetDsn() { return view_.GetDsn(); }
    int GetDsnArchitecture() { return view_.GetDsnArchitecture(); }
    CString GetUserName() { return view_.GetUserName(); }
    CString GetPassword() { return view_.GetPassword(); }
    CString GetSchema() { return view_.GetSchema(); }
    CString GetObjectName() { return view_.GetObjectName(); }
    CString GetTargetDatabaseId() { return view_.GetTargetDatabaseId(); }

private:
    InteractiveOptionsView& view_;
    int actionIndex_ = 0;
    int logLevelIndex_ = 0;
    CString dsn_;
    int dsnArchitecture_ = 0;
    CString userName_;
    CString password_;
    CString schema_;
    CString objectName_;
    CString targetDatabaseId_;
};
