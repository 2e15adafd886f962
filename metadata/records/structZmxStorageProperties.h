/*
 * Two value records for a table's storage. structZmxTableAttributes holds the parsed 'T' row and
 * sits inside structZmxStorageProperties. The caller sets databaseType, objKey and objType on that
 * outer record before the read, and the record also carries a valid flag.
 */
#pragma once

#include "platform/CString.h"

#include <cstdint>
#include <map>

// The settings of a table's 'T' row in qv_table_attributes.
struct structZmxTableAttributes
{
    CString text;
    int32_t external = 0;
    CString externalLocation;
    int32_t clustered = 0;
    int32_t bucketCount = 0;
    int32_t skewed = 0;
    int32_t skewDirectories = 0;
    CString skewValues;
    int32_t firstRowIsHeader = 0;
    int32_t tabularProcessingType = 0;
    int32_t tabularHidden = 0;
    // The only field of the table attributes that starts at 1 rather than zero or empty.
    int32_t native = 1;
    CString storeFormat;
    CString storeClass;
    CString storageSerDeProperties;
    CString fileFormat;
    CString inputFormatClass;
    CString outputFormatClass;
    CString rowDelimiter;
    CString rowEscape;
    CString rowNull;
    CString lineDelimiter;
    CString rowSerDeName;
    CString rowSerDeProperties;
    CString rowProperties;
    // Ordered by key, so each property name appears once and iteration follows CString ordering.
    std::map<CString, CString> tableProperties;
};

// A table's storage settings, read by the repository reader for its own token replacement.
struct structZmxStorageProperties
{
    // Starts false; every other number starts at zero and every other flag false.
    bool valid = false;
    int32_t databaseType = 0; // input; 0 means the repository's type
    int32_t objKey = 0;       // input
    int32_t objType = 0;      // input
    CString attributes;
    int32_t vardecimal = 0;
    int32_t isVolatile = 0;
    int32_t append = 0;
    int32_t compressed = 0;
    CString indexBuildLog;
    CString dataCompression;
    CString orientation;
    int32_t compressionLevel = 0;
    CString sequenceOption;
    int32_t partitioned = 0;
    CString postFix;
    int32_t initialKb = 0;
    int32_t nextKb = 0;
    int32_t minExtents = 0;
    int32_t maxExtents = 0;
    int32_t pctIncrease = 0;
    int32_t pctFree = 0;
    CString bufferPool;
    bool multiset = false;
    bool fallback = false;
    CString dataBlockSize;
    int32_t indexKey = 0;
    int32_t primaryIndex = 0;
    int32_t unique = 0;
    CString indexName;
    CString primaryIndexKind;
    CString indexColumns;
    CString distributionKind;
    CString distributionColumns;
    CString partitionColumns;
    CString partitionFunction;
    CString partitionScheme;
    CString indexSpace;
    // Held by value, so copying the storage record copies its table attributes, property map
    // included.
    structZmxTableAttributes tableAttributes;
};
