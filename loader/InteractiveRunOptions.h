#pragma once

#include "OdbcBridgeCommonLib/Architecture.h"
#include "platform/CString.h"

#include <functional>

// The values of a run that a person gives in the interactive options dialog: the run entry fills in the
// presets, the dialog answers with the chosen values.
struct InteractiveRunOptions
{
    int actionIndex = 0;
    // The chosen action's text, taken at OK.
    CString action;
    int logLevel = 0;
    CString dsn;
    Quorvelant::Architecture dsnArchitecture = Quorvelant::Architecture32;
    CString userName;
    CString password;
    CString schema;
    CString objectName;
    CString targetDatabaseId;
};

// Shows the dialog with the presets in values; true on OK with the chosen values in values, false on
// Cancel.
using InteractiveOptionsPrompt = std::function<bool(InteractiveRunOptions& values)>;
