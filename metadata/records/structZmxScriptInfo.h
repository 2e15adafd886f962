#pragma once

#include "platform/CString.h"
#include "scripts/ScriptType.h"

#include <cstdint>

// A script header (qv_scr_header) with its target, connection, author and script language.
struct structZmxScriptInfo
{
    bool valid = false;
    int32_t objKey = 0; // look-up input: below 1 looks the script up by name
    int32_t connectKey = 0;
    int32_t targetKey = 0;
    CString terminator;
    int32_t databaseType = 0;
    int32_t effectiveDatabaseType = 0;
    int32_t templateKey = 0;
    Quorvelant::ScriptType scriptType;
    CString lockInd;
    CString name;
    CString database;
    CString schema;
    CString purpose;
    CString author;
    CString status;
    CString created;
    CString updated;
    CString compiled;
    CString userName;
    CString changeState;
    CString doc3;
    // The run's script: each line followed by the marker "{QV_EOL}".
    CString scriptText;
};
