/*
 * Holds one column's repository settings as plain value members. Integers default to zero, flags
 * to false and texts to empty, so a default-constructed column is the blank entry a column list
 * starts with.
 */
#pragma once

#include "platform/CString.h"

#include <array>
#include <cstdint>

// One column of an object with its source table, source column and transformation.
struct structZmxColumn
{
    int32_t colKey = 0;
    CString name;
    CString dataType;
    CString nullsFlag;
    CString format;
    CString displayName;
    CString caseFlag;
    CString caseText;
    bool compress = false;
    CString compressValue;
    CString defaultValue;
    CString numericFlag;
    CString sourceTable;
    CString sourceColumn;
    CString sourceStrategy;
    CString transformType;
    CString transformCode;
    CString sourceExpression;
    CString zeroKeyValue;
    CString characterSet;
    int32_t joinState = 0;
    int32_t initialJoinState = 0;
    CString keyType;
    CString columnAttributes;
    CString preJoinSource;
    bool additive = false;
    bool eulFlag = false;
    bool artificialKey = false;
    bool partitionFlag = false;
    int32_t clusterOrder = 0;
    int32_t clusterSortOrder = 0;
    int32_t skew = 0;
    // Sixteen texts, a fixed count; entries not filled stay empty.
    std::array<CString, 16> docs;
};
