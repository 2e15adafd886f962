/*
 * Plain record of a connection's attribute settings beside the text they come from. It holds no
 * logic, so its fields keep whatever the last reader wrote.
 */
#pragma once

#include "platform/CString.h"

#include <cstdint>

// A connection's attribute text (dc_attributes) and the settings read from it.
struct structZmxConnectionAttributes
{
    CString text;
    // Flags start false and numbers zero, so a record never filled reads as every option off and
    // both port bounds zero.
    bool isDataWarehouse = false;
    CString notes;
    CString defaultLoad;
    CString defaultLoadScriptConnection;
    CString defaultUpdateScriptConnection;
    CString defaultPreLoadAction;
    CString displayDataSql;
    CString rowCountSql;
    CString rowCountSqlBulk;
    CString dropTableSql;
    CString dropViewSql;
    CString truncateSql;
    CString dbServer;
    CString dbPort;
    CString functionSet;
    CString loadHosts;
    int32_t loadPortStart = 0;
    int32_t loadPortEnd = 0;
    CString defaultSchema;
    CString ssisStageDatabase;
    bool ssisUseColumnNames = false;
    CString scriptShell;
    CString tptHadoopHost;
    CString tptOdbcSource;
    CString msasDbClientVersion;
    bool createsIndexes = false;
    bool createsProceduresInTarget = false;
    int32_t odbcDsnArchitecture = 0;
    int32_t tptLoadScriptArchitecture = 0;
};
