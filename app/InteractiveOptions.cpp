#include "app/InteractiveOptions.h"

#include "OdbcBridgeCommonLib/QvOdbcTypes.h"
#include "loader/CLoader.h"

const std::vector<CString>& InteractiveActionTexts()
{
    static const std::vector<CString> actions = {"Export", "Extract", "Load", "Process", "ScriptExec"};
    return actions;
}

const std::vector<CString>& InteractiveLogLevelTexts()
{
    static const std::vector<CString> levels(LogLevelTexts.begin(), LogLevelTexts.end());
    return levels;
}

InteractiveOptions::InteractiveOptions(InteractiveOptionsView& view) : view_(view) {}

InteractiveOptions::~InteractiveOptions()
{
    Quorvelant::WipeMemory(password_.str().data(), password_.str().size());
}

void InteractiveOptions::Initialise()
{
    view_.SetActions(InteractiveActionTexts());
    view_.SetLogLevels(InteractiveLogLevelTexts());
    view_.SetActionIndex(actionIndex_);
    view_.SetLogLevelIndex(logLevelIndex_);
    view_.SetDsn(dsn_);
    view_.SetDsnArchitecture(dsnArchitecture_);
    view_.SetUserName(userName_);
    view_.SetPassword(password_);
    view_.SetSchema(schema_);
    view_.SetObjectName(objectName_);
    view_.SetTargetDatabaseId(targetDatabaseId_);
}
