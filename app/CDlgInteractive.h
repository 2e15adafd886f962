#pragma once

#include "app/COdbcDsnPickerCtrl.h"
#include "app/ITerminalScreen.h"
#include "app/InteractiveOptions.h"
#include "app/InteractiveOptionsView.h"
#include "app/OdbcDsnSelection.h"
#include "platform/CString.h"

#include <functional>
#include <memory>
#include <optional>
#include <vector>

// The interactive options dialog as a terminal form: action, log level, data source (with the picker),
// user name, password (never shown), schema, object and target database id, OK and Cancel (Esc).
class CDlgInteractive : public InteractiveOptionsView
{
public:
    using OptionsFactory = std::function<std::unique_ptr<InteractiveOptions>(InteractiveOptionsView&)>;
    static constexpr int IDOK = 1;
    static constexpr int IDCANCEL = 2;

    // The fields in focus order.
    enum Field
    {
        ActionField,
        LogLevelField,
        DsnField,
        UserNameField,
        PasswordField,
        SchemaField,
        ObjectField,
        TargetDatabaseIdField,
        OkButton,
        CancelButton,
        FieldCount,
    };

    // Calls the factory once with the dialog's view; an empty factory throws std::bad_function_call.
    // The data sources come from the lister (the driver managers by default).
    CDlgInteractive(ITerminalScreen& screen, const OptionsFactory& factory, Quorvelant::DataSourceLister lister = {});
    ~CDlgInteractive();
    CDlgInteractive(const CDlgInteractive&) = delete;
    CDlgInteractive& operator=(const CDlgInteractive&) = delete;

    // The presenter; the dialog keeps owning it.
    InteractiveOptions* GetOptions() const { return options.get(); }
    // Shows the form until OK or Cancel: IDOK or IDCANCEL.
    int DoModal();

    void SetActions(const std::vector<CString>& actions) override { this->actions = actions; }
    void SetLogLevels(const std::vector<CString>& logLevels) override { this->logLevels = logLevels; }
    void SetActionIndex(int index) override { actionIndex = index; }
    void SetLogLevelIndex(int index) override { logLevelIndex = index; }
    void SetDsn(const CString& dsn) override;
    void SetDsnArchitecture(int architecture) override;
    void SetUserName(const CString& userName) override { this->userName = userName; }
    void SetPassword(const CString& password) override;
    void SetSchema(const CString& schema) override { this->schema = schema; }
    void SetObjectName(const CString& objectName) override { this->objectName = objectName; }
    void SetTargetDatabaseId(const CString& targetDatabaseId) override { this->targetDatabaseId = targetDatabaseId; }
    std::pair<CString, int> GetAction() override { return {actionText, actionIndex}; }
    int GetLogLevel() override { return logLevelIndex; }
    CString GetDsn() override;
    int GetDsnArchitecture() override;
    CString GetUserName() override { return userName; }
    CString GetPassword() override { return password; }
    CString GetSchema() override { return schema; }
    CString GetObjectName() override { return objectName; }
    CString GetTargetDatabaseId() override { return targetDatabaseId; }

    Field GetFocus() const { return focus; }
    // The message box the form shows, empty while none is up.
    const CString& GetMessage() const { return message; }
    Quorvelant::COdbcDsnPickerCtrl& GetPicker() { return picker; }

private:
    bool OnInitDialog();
    void OnOK();
    void OnKey(const TerminalKey& key);
    void MoveFocus(int step);
    void RefreshSelection();
    void Paint();

    ITerminalScreen& screen;
    std::unique_ptr<InteractiveOptions> options;
    std::vector<CString> actions;
    std::vector<CString> logLevels;
    int actionIndex = 0;
    int logLevelIndex = 0;
    CString userName;
    CString password;
    CString schema;
    CString objectName;
    CString targetDatabaseId;
    // Taken at OK.
    CString actionText;
    std::optional<OdbcDsnSelection> lastSelection;
    Quorvelant::COdbcDsnPickerCtrl picker;
    Quorvelant::DataSourceLister lister;
    Field focus = ActionField;
    int result = 0;
    CString message;
};
