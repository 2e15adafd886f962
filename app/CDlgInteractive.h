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
    InteractiveOptions* GetOptions() const { return options_.get(); }
    // Shows the form until OK or Cancel: IDOK or IDCANCEL.
    int DoModal();

    void SetActions(const std::vector<CString>& actions) override { actions_ = actions; }
    void SetLogLevels(const std::vector<CString>& logLevels) override { logLevels_ = logLevels; }
    void SetActionIndex(int index) override { actionIndex_ = index; }
    void SetLogLevelIndex(int index) override { logLevelIndex_ = index; }
    void SetDsn(const CString& dsn) override;
    void SetDsnArchitecture(int architecture) override;
    void SetUserName(const CString& userName) override { userName_ = userName; }
    void SetPassword(const CString& password) override;
    void SetSchema(const CString& schema) override { schema_ = schema; }
    void SetObjectName(const CString& objectName) override { objectName_ = objectName; }
    void SetTargetDatabaseId(const CString& targetDatabaseId) override { targetDatabaseId_ = targetDatabaseId; }
    std::pair<CString, int> GetAction() override { return {actionText_, actionIndex_}; }
    int GetLogLevel() override { return logLevelIndex_; }
    CString GetDsn() override;
    int GetDsnArchitecture() override;
    CString GetUserName() override { return userName_; }
    CString GetPassword() override { return password_; }
    CString GetSchema() override { return schema_; }
    CString GetObjectName() override { return objectName_; }
    CString GetTargetDatabaseId() override { return targetDatabaseId_; }

    Field GetFocus() const { return focus_; }
    // The message box the form shows, empty while none is up.
    const CString& GetMessage() const { return message_; }
    Quorvelant::COdbcDsnPickerCtrl& GetPicker() { return picker_; }

private:
    bool OnInitDialog();
    void OnOK();
    void OnKey(const TerminalKey& key);
    void MoveFocus(int step);
    void RefreshSelection();
    void Paint();

    ITerminalScreen& screen_;
    std::unique_ptr<InteractiveOptions> options_;
    std::vector<CString> actions_;
    std::vector<CString> logLevels_;
    int actionIndex_ = 0;
    int logLevelIndex_ = 0;
    CString userName_;
    CString password_;
    CString schema_;
    CString objectName_;
    CString targetDatabaseId_;
    // Taken at OK.
    CString actionText_;
    std::optional<OdbcDsnSelection> lastSelection_;
    Quorvelant::COdbcDsnPickerCtrl picker_;
    Quorvelant::DataSourceLister lister_;
    Field focus_ = ActionField;
    int result_ = 0;
    CString message_;
};
