#include "loader/SqlServerLoad.h"

#include "loader/NativeLoadFiles.h"
#include "loader/OdbcStatement.h"
#include "loader/ScopedProcessVariable.h"

#include <sqlext.h>

#include <cstdlib>
#include <cstring>
#include <memory>

namespace
{
constexpr SQLLEN NameBytes = 256;
constexpr SQLLEN VersionBytes = 4001;

CString Upper(const CString& text)
{
    CString copy(text);
    copy.MakeUpper();
    return copy;
}

CString ColumnText(const char* buffer, SQLLEN indicator)
{
    return indicator == SQL_NULL_DATA ? CString() : CString(buffer);
}
} // namespace

SqlServerLoad::SqlServerLoad(const SqlServerLoadInput& input, NativeLoadServices services)
    : input_(input), services_(std::move(services))
{
    const CString base = NativeLoadBaseName(input_.workDirectory, input_.jobNumber, input_.taskNumber, input_.sequence,
                                            input_.objectName);
    controlFile_ = base + ".ctl";
    batchFile_ = base + ".bat";
    outputLog_ = base + ".load.log";
    auditFile_ = base + ".aud";
    errorFile_ = base + ".err";
    commandLine_.Format("\"%s\" >\"%s\" 2>\"%s\"", batchFile_.GetString(), auditFile_.GetString(),
                        errorFile_.GetString());
}

CString SqlServerLoad::InsertHint(const CString& loadOptions)
{
    const int at = loadOptions.Find("INSERT_HINT=");
    if (at < 0)
    {
        return CString();
    }
    const CString digits = loadOptions.Mid(at + 12, 4);
    const int length = std::atoi(digits.GetString());
    if (length <= 0)
    {
        return CString();
    }
    return loadOptions.Mid(at + 12 + 4 + 1, length);
}

CString SqlServerLoad::ControlText(const SqlServerLoadInput& input, const CString& hint)
{
    CString text;
    text += "--  \r\n";
    text += "  BULK INSERT  \r\n";
    text += "    " + input.qualifiedName + " \r\n";
    text += "  FROM  \r\n";
    text += "    \"" + input.dataFileName + "\" \r\n";
    text += "  WITH \r\n";
    text += "  ( \r\n";
    bool written = false;
    if (!hint.IsEmpty())
    {
        text += hint + " \r\n";
        written = true;
    }
    const CString upperHint = Upper(hint);
    const auto option = [&](const char* keyword, const CString& clause) {
        if (upperHint.Find(keyword) >= 0)
        {
            return;
        }
        if (written)
        {
            text += ",";
        }
        text += clause;
        written = true;
    };
    // A UTF-8 file is declared as code page 65001 characters; only a UTF-16 file is wide characters.
    if (input.unicodeDataFile)
    {
        option("DATAFILETYPE", " DATAFILETYPE='widechar' \r\n");
        option("CODEPAGE", " CODEPAGE='raw' \r\n");
    }
    else if (input.utf8DataFile)
    {
        option("DATAFILETYPE", " DATAFILETYPE='char' \r\n");
        option("CODEPAGE", " CODEPAGE='65001' \r\n");
    }
    else
    {
        option("DATAFILETYPE", " DATAFILETYPE='char' \r\n");
        option("CODEPAGE", " CODEPAGE='raw' \r\n");
    }
    option("FIELDTERMINATOR", " FIELDTERMINATOR = '" + input.fileDelimiter + "' \r\n");
    if (input.utf8DataFile || input.unicodeDataFile)
    {
        option("ROWTERMINATOR", " ROWTERMINATOR = '\\r' \r\n");
    }
    if (input.headerRow)
    {
        option("FIRSTROW", " FIRSTROW = 2\r\n");
    }
    CString maxErrors;
    maxErrors.Format(" MAXERRORS=%d \r\n", input.maxErrors);
    option("MAXERRORS", maxErrors);
    text += "  ) \r\n";
    text += "select convert(varchar,@@rowcount) + ' Rows successfully loaded.' \r\n";
    text += "exit(SELECT @@ERROR) \r\n";
    return text;
}

bool SqlServerLoad::UsesIsql(const CString& productVersion)
{
    const int stop = productVersion.Find('.');
    return stop >= 0 && productVersion.Left(stop) == "8";
}

CString SqlServerLoad::BatchText(const SqlServerLoadInput& input, bool useIsql, const CString& serverName,
                                 const CString& databaseName, const CString& controlFile, const CString& outputLog)
{
    CString text = "@echo off \nsetlocal enabledelayedexpansion\n";
    text += useIsql ? "isql -S " : "sqlcmd -S ";
    text += serverName;
    text += input.targetPassword.IsEmpty() ? CString(" -E") : " -U" + input.targetUser;
    text += " -d " + databaseName;
    if (useIsql)
    {
        text += " -n";
    }
    text += " -i \"" + controlFile + "\" -o \"" + outputLog + "\"";
    return text;
}

bool SqlServerLoad::ReadServerAndDatabase(CString& serverName, CString& databaseName)
{
    OdbcStatement statement(input_.targetConnection);
    std::optional<OdbcFailure> failure = statement.AllocationFailure();
    if (!failure)
    {
        failure = statement.ExecDirect("select db_name(), CONVERT(varchar(256), SERVERPROPERTY('servername'));");
    }
    if (failure)
    {
        LogLoadMessage(services_, 2, "Attempt to read database has failed. %s. %s", failure->error.state,
                       failure->error.message);
        return false;
    }
    char database[NameBytes] = {};
    char server[NameBytes] = {};
    SQLLEN databaseIndicator = 0;
    SQLLEN serverIndicator = 0;
    if (!(failure = statement.BindCol(1, SQL_C_CHAR, database, NameBytes, &databaseIndicator)))
    {
        failure = statement.BindCol(2, SQL_C_CHAR, server, NameBytes, &serverIndicator);
    }
    while (!failure && statement.Fetch(failure))
    {
        databaseName = ColumnText(database, databaseIndicator);
        serverName = ColumnText(server, serverIndicator);
    }
    if (failure)
    {
        LogLoadMessage(services_, 2, "Attempt to scan database name has failed. %s. %s", failure->error.state,
                       failure->error.message);
        return false;
    }
    return true;
}

bool SqlServerLoad::ReadProductVersion(CString& version)
{
    OdbcStatement statement(input_.targetConnection);
    std::optional<OdbcFailure> failure = statement.AllocationFailure();
    if (!failure)
    {
        failure = statement.ExecDirect("select SERVERPROPERTY('ProductVersion')");
    }
    std::unique_ptr<char[]> buffer(new char[VersionBytes]());
    SQLLEN indicator = 0;
    if (!failure)
    {
        failure = statement.BindCol(1, SQL_C_CHAR, buffer.get(), VersionBytes, &indicator);
    }
    while (!failure && statement.Fetch(failure))
    {
        version = ColumnText(buffer.get(), indicator);
    }
    if (failure)
    {
        LogLoadMessage(services_, 2, "SQL Server version lookup error. %s. %s", failure->error.state,
                       failure->error.message);
        return false;
    }
    return true;
}

NativeLoadOutcome SqlServerLoad::Run()
{
    NativeLoadOutcome outcome;
    if (!QuotablePath(batchFile_) || !QuotablePath(input_.dataFileName))
    {
        LogLoadMessage(services_, 2, "The work file %s cannot be named on a command line.", batchFile_.GetString());
        return outcome;
    }
    CString serverName;
    CString databaseName;
    if (!ReadServerAndDatabase(serverName, databaseName))
    {
        return outcome;
    }
    int errorNumber = 0;
    if (!WriteLoadFile(controlFile_, ControlText(input_, InsertHint(input_.loadOptions)), errorNumber))
    {
        LogLoadMessage(services_, 2, "An attempt to create the load control (ctl) file %s has failed. Error number %d",
                       controlFile_.GetString(), errorNumber);
        return outcome;
    }
    CString version;
    if (!ReadProductVersion(version))
    {
        return outcome;
    }
    const CString batch = BatchText(input_, UsesIsql(version), serverName, databaseName, controlFile_, outputLog_);
    if (!WriteLoadFile(batchFile_, batch, errorNumber))
    {
        LogLoadMessage(services_, 2, "An attempt to create the bat file %s has failed. Error number %d",
                       batchFile_.GetString(), errorNumber);
        return outcome;
    }

    int result;
    {
        const ScopedProcessVariable password("SQLCMDPASSWORD", input_.targetPassword);
        result = services_.runCommand(commandLine_.GetString());
    }

    ReadLoadLog(outputLog_, [&](const CString& line) {
        const int at = line.Find("Rows successfully loaded.");
        if (at >= 0)
        {
            TakeRowCount(outcome, line.Left(at));
        }
        services_.log(line.GetString(), 3);
    });
    return JudgeLoadResult(services_, outcome, result, "Unexpected return when executing the load step.", commandLine_);
}
