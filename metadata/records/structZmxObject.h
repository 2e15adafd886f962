#pragma once

#include "platform/CString.h"

#include <array>
#include <cstdint>

// One repository object: its key and type, the target it is built in, the names that generated SQL
// uses, and the columns of its kind's header table. Filled by the repository reader's object look-up.
struct structZmxObject
{
    bool valid = false;
    int32_t objKey = 0; // look-up input: 0 or less looks the object up by name
    int32_t objType = 0;
    int32_t connectKey = 0;
    int32_t targetKey = 0;
    int32_t databaseType = -1;
    int32_t effectiveDatabaseType = -1;
    CString terminator;
    CString typeName;
    CString name;
    CString shortName;
    CString displayName;
    CString description;
    CString database;
    CString tempDatabase;
    CString schema;
    CString owner;
    CString tablespace;
    CString indexTablespace;
    CString qualifiedName;
    CString loadName;
    CString schemaQualifiedName;
    bool usesSequence = false;
    CString sequenceName;
    CString qualifiedSequenceName;
    CString artificialKeyColumn;
    CString artificialKeyDataType;
    int32_t getKey = 0;
    int32_t buildKey = 0;
    int32_t updateKey = 0;
    int32_t scriptKey = 0;
    CString typeInd;
    bool isHistory = false;
    bool isTypeR = false;
    bool isView = false;
    std::array<CString, 16> docs;
    // Set for a source mapping only: the object the mapping belongs to.
    int32_t parentObjKey = -1;
    int32_t parentObjType = -1;
    CString parentName;
    CString parentTypeInd;
};
