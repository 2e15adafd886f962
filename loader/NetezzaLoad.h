#pragma once

#include "loader/NativeLoad.h"
#include "platform/CString.h"

#include <sql.h>

#include <cstdint>

// What the Netezza load reads from the engine.
struct NetezzaLoadInput
{
    CString workDirectory;
    CString qualifiedName;
    CString dataFileName;
    CString fileDelimiter;
    CString nativeOptions;
    CString nativeOptionsUpper;
    CString extractSelect;
    int32_t rowsRead = 0;
    SQLHDBC targetConnection = SQL_NULL_HDBC;
};

// The native load into Netezza: one INSERT ... SELECT FROM EXTERNAL with a remote ODBC source over the
// target connection; the statement's row count is the rows loaded.
class NetezzaLoad
{
public:
    NetezzaLoad(const NetezzaLoadInput& input, NativeLoadServices services);

    NativeLoadOutcome Run();

    // The file names and the delimiter stand in string literals, their quotes doubled.
    static CString StatementText(const NetezzaLoadInput& input);

private:
    NetezzaLoadInput input;
    NativeLoadServices services;
};
