#pragma once

#include "loader/NativeLoad.h"
#include "platform/CString.h"

#include <sql.h>

#include <cstdint>

// What the SQL Server load reads from the engine.
struct SqlServerLoadInput
{
    CString workDirectory;
    int32_t jobNumber = 0;
    int32_t taskNumber = 0;
    int32_t sequence = 0;
    CString objectName;
    CString qualifiedName;
    CString dataFileName;
    CString fileDelimiter;
    CString loadOptions;
    bool utf8DataFile = false;
    bool unicodeDataFile = false;
    // The data file starts with a header row that the load must skip.
    bool headerRow = false;
    int32_t maxErrors = 0;
    CString targetUser;
    CString targetPassword;
    SQLHDBC targetConnection = SQL_NULL_HDBC;
};

// The native load into SQL Server: a BULK INSERT control file run by sqlcmd (isql for a version 8 server)
// from a one-line batch file, the password only in SQLCMDPASSWORD while the client runs.
class SqlServerLoad
{
public:
    SqlServerLoad(const SqlServerLoadInput& input, NativeLoadServices services);

    NativeLoadOutcome Run();

    // The hint of "INSERT_HINT=" in the load options: a four-digit length, one separator, the text.
    static CString InsertHint(const CString& loadOptions);
    static CString ControlText(const SqlServerLoadInput& input, const CString& hint);
    static CString BatchText(const SqlServerLoadInput& input, bool useIsql, const CString& serverName,
                             const CString& databaseName, const CString& controlFile, const CString& outputLog);
    // Empty when the files and the login that the batch line names can stand there as data; else the message
    // naming the first that cannot.
    static CString RefusedBatchText(const SqlServerLoadInput& input, const CString& controlFile,
                                    const CString& outputLog);
    // Empty when every repository text of the control file is data there; else the message naming the first
    // that is not.
    static CString RefusedControlText(const SqlServerLoadInput& input);
    // isql for a major version of exactly "8", else sqlcmd.
    static bool UsesIsql(const CString& productVersion);

    const CString& ControlFile() const { return controlFile; }
    const CString& BatchFile() const { return batchFile; }
    const CString& OutputLog() const { return outputLog; }
    const CString& CommandLine() const { return commandLine; }

private:
    bool ReadServerAndDatabase(CString& serverName, CString& databaseName);
    bool ReadProductVersion(CString& version);

    SqlServerLoadInput input;
    NativeLoadServices services;
    CString controlFile;
    CString batchFile;
    CString outputLog;
    CString auditFile;
    CString errorFile;
    CString commandLine;
};
