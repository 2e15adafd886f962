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
    void SetActionIndex(int index) { actionIndex = index; }
    void SetLogLevelIndex(int index) { logLevelIndex = index; }
    void SetDsn(const CString& dsn) { this->dsn = dsn; }
    void SetDsnArchitecture(int architecture) { dsnArchitecture = architecture; }
    void SetUserName(const CString& userName) { this->userName = userName; }
    void SetPassword(const CString& password) { this->password = password; }
    void SetSchema(const CString& schema) { this->schema = schema; }
    void SetObjectName(const CString& objectName) { this->objectName = objectName; }
    void SetTargetDatabaseId(const CString& targetDatabaseId) { this->targetDatabaseId = targetDatabaseId; }

    // Pushes the lists and the presets into the view.
    void Initialise();

    // The view's answers, not the presets.
    std::pair<CString, int> GetAction() { return view.GetAction(); }
    int GetLogLevel() { return view.GetLogLevel(); }
    CString GetDsn() { return view.GetDsn(); }
    int GetDsnArchitecture() { return view.GetDsnArchitecture(); }
    CString GetUserName() { return view.GetUserName(); }
    CString GetPassword() { return view.GetPassword(); }
    CString GetSchema() { return view.GetSchema(); }
    CString GetObjectName() { return view.GetObjectName(); }
    CString GetTargetDatabaseId() { return view.GetTargetDatabaseId(); }

private:
    InteractiveOptionsView& view;
    int actionIndex = 0;
    int logLevelIndex = 0;
    CString dsn;
    int dsnArchitecture = 0;
    CString userName;
    CString password;
    CString schema;
    CString objectName;
    CString targetDatabaseId;
};
