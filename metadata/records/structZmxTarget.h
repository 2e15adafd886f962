#pragma once

#include "metadata/records/structZmxConnection.h"
#include "platform/CString.h"

#include <cstdint>

// One row of qv_dbc_target with the whole connection it belongs to.
struct structZmxTarget
{
    int32_t targetKey = 0; // look-up input: 0 or less reads only the connection set in `connection`
    CString name;
    CString database;
    CString schema;
    CString workUrl;
    CString workDir;
    CString attributes;
    int32_t color = 0;
    CString owner;
    CString enclosure;
    CString tempDatabase;
    structZmxConnection connection;
};
