#pragma once

#include "metadata/records/structZmxConnectionAttributes.h"
#include "metadata/records/structZmxConnectionLogins.h"
#include "platform/CString.h"

#include <cstdint>
#include <map>
#include <set>

// One row of qv_dbc_connect with its parsed attributes, connect strings and logins.
struct structZmxConnection
{
    int32_t connectKey = 0;     // look-up input: 0 or less looks the connection up by name
    int32_t connectionType = 0; // 1 "D", 2 "O", 3 "U", 4 "W", 5 "M", 6 "A", 7 "H", 8 "Z", 0 none
    int32_t wizardSetKey = 0;
    int32_t dbTypeInd = 0;
    int32_t databaseType = 0;
    std::set<int32_t> targetKeys;
    CString name;
    CString method;
    CString hostId;
    CString dblinkId;
    CString databaseId;
    CString odbcSource;
    CString workDir;
    CString databaseHome;
    CString preLoginAction;
    CString loginPrompt;
    CString passwordPrompt;
    CString postLoginAction;
    CString commandPrompt;
    CString server;
    CString telnetAttributes;
    CString terminalKind;
    CString sshPath;
    structZmxConnectionAttributes attributes;
    CString connectString;
    std::map<CString, CString> ssisConnections;
    CString ssasConnectString;
    CString jdbcConnectString;
    CString jdbcDriver;
    structZmxConnectionLogins logins;
};

// Clears the key, type and row texts before the record is reused for another look-up; the telnet
// fields, attributes, connect strings and logins stay until the next read overwrites them.
void ResetConnectionRecord(structZmxConnection& connection);
