/*
 * Value record of one export, filled field by field by the repository reader; its member
 * initializers are the reset state that ResetExportInfo restores. Texts start empty, one-character
 * flags as a blank, and most numbers at zero.
 */
#pragma once

#include "metadata/records/structZmxSsisOptions.h"
#include "platform/CString.h"

#include <array>
#include <cstdint>

// An export object's row of qv_export_tab. One-character flags hold a blank when the column is NULL.
struct structZmxExportInfo
{
    int32_t objKey = -1; // look-up input: 0 or less looks the export up by tableName
    CString tableName;
    CString shortName;
    CString schema;
    CString description;
    char active = ' ';
    CString created;
    CString updated;
    CString tablespace;
    int32_t initialKb = 0;
    int32_t nextKb = 0;
    int32_t minExtents = 0;
    int32_t maxExtents = 0;
    int32_t pctIncrease = 0;
    char type = ' ';
    // The connection, script and procedure keys start at -1, while the other numbers start at 0.
    int32_t connectKey = -1;
    int32_t scriptKey = -1;
    CString sourceSchema;
    CString sourceTable;
    CString sourceColumns;
    CString fromTable;
    CString viewTable;
    CString viewColumns;
    CString whereClause;
    CString viewName;
    CString viewWhere;
    CString exportStatement;
    CString author;
    char preAction = ' ';
    CString preSql;
    CString dbCreated;
    CString dbModified;
    CString postFix;
    CString fileName;
    CString filePath;
    char compressInd = ' ';
    CString compressName;
    CString compressPath;
    CString compressParam;
    CString triggerName;
    CString triggerPath;
    CString triggerDelimiter;
    CString triggerParam1;
    CString triggerParam2;
    CString triggerParam3;
    int32_t procedureKey = -1;
    char transformInd = ' ';
    char nonMandatoryInd = ' ';
    char missingColumnAction = ' ';
    int32_t pctFree = 0;
    char bufferPoolInd = ' ';
    CString exportOptions;
    CString fromClause;
    CString exportFormat;
    CString exportRoutine;
    std::array<CString, 16> docs;
    CString fileDelimiter;
    CString comments;
    char headerRowInd = ' ';
    CString enclosedBy;
    CString indexspace;
    int32_t useTempTable = 0;
    // Carries its own defaults, countRows 1 and both case settings 4, which ResetExportInfo also
    // brings back.
    structZmxSsisOptions ssisOptions;
};

void ResetExportInfo(structZmxExportInfo& exportInfo);
