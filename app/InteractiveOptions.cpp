/*
 * Keeps the options dialog's presets and pushes them into the view in one Initialise call,
 * together with the fixed lists of actions and log levels. Answers are then read from the view,
 * never from the presets.
 */
#include "app/InteractiveOptions.h"

#include "OdbcBridgeCommonLib/QvOdbcTypes.h"
#include "loader/CLoader.h"

const std::vector<CString>& InteractiveActionTexts()
{
    // Built on the first call and shared by every later call.
    static const std::vector<CString> Actions = {"Export", "Extract", "Load", "Process", "ScriptExec"};
    return Actions;
}

const std::vector<CString>& InteractiveLogLevelTexts()
{
    static const std::vector<CString> Levels(LogLevelTexts.begin(), LogLevelTexts.end());
    return Levels;
}

InteractiveOptions::InteractiveOptions(InteractiveOptionsView& view) : view(view) {}

InteractiveOptions::~InteractiveOptions()
{
    Quorvelant::WipeMemory(password.str().data(), password.str().size());
}

void InteractiveOptions::Initialise()
{
    // The lists go in before the indices that select from them.
    view.SetActions(InteractiveActionTexts());
    view.SetLogLevels(InteractiveLogLevelTexts());
    view.SetActionIndex(actionIndex);
    view.SetLogLevelIndex(logLevelIndex);
    view.SetDsn(dsn);
    view.SetDsnArchitecture(dsnArchitecture);
    view.SetUserName(userName);
    view.SetPassword(password);
    view.SetSchema(schema);
    view.SetObjectName(objectName);
    view.SetTargetDatabaseId(targetDatabaseId);
}
