/*
 * Runs a SQL Server bulk load through a generated batch file. Run first refuses unusable paths and
 * texts, then reads the target's database and server names and writes a BULK INSERT control file.
 * It then reads the product version to choose isql or sqlcmd and writes the batch that feeds the
 * control file to that client. The command runs with the password only in the environment, and the
 * client's output log supplies the row count before JudgeLoadResult rates the exit code.
 */
#include "loader/SqlServerLoad.h"

#include "loader/NativeLoadFiles.h"
#include "loader/OdbcStatement.h"
#include "loader/ScopedProcessVariable.h"
#include "scripts/EscapeForBatch.h"
#include "scripts/ScriptValueCheck.h"

#include <sqlext.h>

#include <cstdlib>
#include <cstring>
#include <memory>

namespace
{
// Buffer size for each name column, matching the varchar(256) that the query converts the server
// name to.
constexpr SQLLEN NameBytes = 256;
constexpr SQLLEN VersionBytes = 4001;

CString Upper(const CString& text)
{
    CString copy(text);
    copy.MakeUpper();
    return copy;
}

// A SQL NULL column gives an empty text rather than whatever the buffer holds.
CString ColumnText(const char* buffer, SQLLEN indicator)
{
    return indicator == SQL_NULL_DATA ? CString() : CString(buffer);
}

} // namespace

SqlServerLoad::SqlServerLoad(const SqlServerLoadInput& input, NativeLoadServices services)
    : input(input), services(std::move(services))
{
    // Every work file shares one base name and differs only by its extension.
    const CString base =
        NativeLoadBaseName(input.workDirectory, input.jobNumber, input.taskNumber, input.sequence, input.objectName);
    controlFile = base + ".ctl";
    batchFile = base + ".bat";
    outputLog = base + ".load.log";
    auditFile = base + ".aud";
    errorFile = base + ".err";
    // The batch's standard output goes to the audit file and its standard error to the error file;
    // Run checks all three paths before this line is used.
    commandLine.Format("\"%s\" >\"%s\" 2>\"%s\"", batchFile.GetString(), auditFile.GetString(), errorFile.GetString());
}

// The hint is stored as "INSERT_HINT=", four digits of length, one separator character, then the
// text: "INSERT_HINT=0007:TABLOCK" reads "0007" and returns "TABLOCK". A missing key, or a length
// that atoi reads as zero or less, gives an empty hint.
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

// Builds the T-SQL script: a BULK INSERT whose WITH list starts with the hint, then a statement
// that prints the row count.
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
    // Adds a clause unless the upper-cased hint already names its keyword, so the hint's own
    // setting wins; a comma goes before every clause after the first.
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
    CString delimiter(input.fileDelimiter);
    // Doubling each single quote keeps the delimiter inside its T-SQL string literal.
    delimiter.Replace("'", "''");
    option("FIELDTERMINATOR", " FIELDTERMINATOR = '" + delimiter + "' \r\n");
    if (input.utf8DataFile || input.unicodeDataFile)
    {
        // Only a UTF-8 or UTF-16 file sets a row terminator; other files keep the default.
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
    // Run looks for this phrase in the output log and takes the count from the text before it.
    text += "select convert(varchar,@@rowcount) + ' Rows successfully loaded.' \r\n";
    text += "exit(SELECT @@ERROR) \r\n";
    return text;
}

// Only a major version of exactly 8 chooses isql: "8.00.2039" gives "8", while "10.50.1600" gives
// "10"; a version without a dot, such as an empty one, chooses sqlcmd.
bool SqlServerLoad::UsesIsql(const CString& productVersion)
{
    const int stop = productVersion.Find('.');
    return stop >= 0 && productVersion.Left(stop) == "8";
}

CString SqlServerLoad::BatchText(const SqlServerLoadInput& input, bool useIsql, const CString& serverName,
                                 const CString& databaseName, const CString& controlFile, const CString& outputLog)
{
    // The line runs with delayed expansion: each text is escaped for its place, so that neither "%NAME%" nor
    // "!NAME!" in a name is expanded (a log named after the password, for one).
    const auto argument = [](const CString& text) { return Quorvelant::EscapeForBatch(text, 0, 0, 0, true); };
    const auto quoted = [](const CString& text) { return Quorvelant::EscapeForBatch(text, 2, 0, 0, true); };
    // A name with a blank, a tab or a double quote is one argument only between double quotes, where the
    // client reads a doubled quote as one; other names stay bare.
    const auto word = [&](const CString& text) {
        return text.FindOneOf(" \t\"") >= 0 ? "\"" + quoted(text) + "\"" : argument(text);
    };
    CString text = "@echo off \nsetlocal enabledelayedexpansion\n";
    text += useIsql ? "isql -S " : "sqlcmd -S ";
    text += word(serverName);
    // With no password the client uses Windows authentication through -E; otherwise only the user
    // goes on the line, and the password reaches the client through SQLCMDPASSWORD, which Run
    // sets.
    text += input.targetPassword.IsEmpty() ? CString(" -E") : " -U" + word(input.targetUser);
    text += " -d " + word(databaseName);
    if (useIsql)
    {
        text += " -n";
    }
    text += " -i \"" + quoted(controlFile) + "\" -o \"" + quoted(outputLog) + "\"";
    return text;
}

CString SqlServerLoad::RefusedBatchText(const SqlServerLoadInput& input, const CString& controlFile,
                                        const CString& outputLog)
{
    // The batch line runs with delayed expansion; "!" is refused rather than escaped, as an escape of it
    // inside double quotes is lost on an interpreter that reads carets there as text.
    Quorvelant::ScriptValueCheck check("load table " + input.objectName, "load batch file");
    const char* action = "the command interpreter would expand in the load's batch file";
    // Every field is checked on the one check object; Run reads an empty Refusal as passing.
    for (const auto& [field, text] : std::initializer_list<std::pair<const char*, const CString&>>{
             {"control file", controlFile}, {"output log", outputLog}, {"target user", input.targetUser}})
    {
        check.Text(field, text);
        check.Without(field, text, "!", action);
    }
    return check.Refusal();
}

CString SqlServerLoad::RefusedControlText(const SqlServerLoadInput& input)
{
    Quorvelant::ScriptValueCheck check("load table " + input.objectName, "load control file");
    // Lines of the client's script: a line of its own would be the client's command, and so would a name or
    // hint that starts a line with one; sqlcmd replaces "$(NAME)" anywhere by a variable of the environment.
    const auto text = [&](const char* field, const CString& value, bool startsLine) {
        check.Text(field, value);
        check.ForSqlcmd(field, value, startsLine);
    };
    // The qualified name and the hint can start a line of the script; the data file and the
    // delimiter sit inside a line.
    text("qualified name", input.qualifiedName, true);
    text("data file", input.dataFileName, false);
    check.Without("data file", input.dataFileName, "\"", "would end its double quotes in the control file");
    text("insert hint of the load options", InsertHint(input.loadOptions), true);
    check.Delimiter("file delimiter", input.fileDelimiter);
    check.ForSqlcmd("file delimiter", input.fileDelimiter, false);
    return check.Refusal();
}

bool SqlServerLoad::ReadServerAndDatabase(CString& serverName, CString& databaseName)
{
    // The single-row query returns the database name, then the server name converted to at most
    // 256 characters.
    OdbcStatement statement(input.targetConnection);
    std::optional<OdbcFailure> failure = statement.AllocationFailure();
    if (!failure)
    {
        failure = statement.ExecDirect("select db_name(), CONVERT(varchar(256), SERVERPROPERTY('servername'));");
    }
    if (failure)
    {
        LogLoadMessage(services, 2, "Attempt to read database has failed. %s. %s", failure->error.state,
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
    // Fetch returns false at the end of the rows or sets failure; each row overwrites both names,
    // and with no row they keep the caller's values.
    while (!failure && statement.Fetch(failure))
    {
        databaseName = ColumnText(database, databaseIndicator);
        serverName = ColumnText(server, serverIndicator);
    }
    if (failure)
    {
        LogLoadMessage(services, 2, "Attempt to scan database name has failed. %s. %s", failure->error.state,
                       failure->error.message);
        return false;
    }
    return true;
}

bool SqlServerLoad::ReadProductVersion(CString& version)
{
    OdbcStatement statement(input.targetConnection);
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
        LogLoadMessage(services, 2, "SQL Server version lookup error. %s. %s", failure->error.state,
                       failure->error.message);
        return false;
    }
    return true;
}

NativeLoadOutcome SqlServerLoad::Run()
{
    NativeLoadOutcome outcome;
    CString refused;
    // Only the first refused path is kept; the remaining paths are skipped once one fails.
    for (const CString* path : {&batchFile, &auditFile, &errorFile})
    {
        if (refused.IsEmpty())
        {
            refused =
                Quorvelant::RefusedCommandLinePath(*path, "load table " + input.objectName, "the load is not run");
        }
    }
    // All texts are checked before any query or file write, so a refused load touches neither the
    // server nor the work folder.
    if (refused.IsEmpty())
    {
        refused = RefusedBatchText(input, controlFile, outputLog);
    }
    if (refused.IsEmpty())
    {
        refused = RefusedControlText(input);
    }
    if (!refused.IsEmpty())
    {
        services.log(refused.GetString(), 2);
        return outcome;
    }
    CString serverName;
    CString databaseName;
    if (!ReadServerAndDatabase(serverName, databaseName))
    {
        return outcome;
    }
    std::string error;
    // The control file is written before the version is known, since its text does not depend on
    // the client.
    if (!WriteLoadFile(controlFile, ControlText(input, InsertHint(input.loadOptions)), error))
    {
        LogWriteFailure(services, "load control (ctl)", controlFile, error);
        return outcome;
    }
    CString version;
    if (!ReadProductVersion(version))
    {
        return outcome;
    }
    // The server and database names come from the server, so they can be checked only after they
    // are read, in the same way as the batch fields.
    for (const auto& [field, text] : std::initializer_list<std::pair<const char*, const CString&>>{
             {"server name", serverName}, {"database name", databaseName}})
    {
        Quorvelant::ScriptValueCheck check("the target of load table " + input.objectName, "load batch file");
        check.Text(field, text);
        check.Without(field, text, "!", "the command interpreter would expand in the load's batch file");
        if (!check.Passed())
        {
            services.log(check.Refusal().GetString(), 2);
            return outcome;
        }
    }
    const CString batch = BatchText(input, UsesIsql(version), serverName, databaseName, controlFile, outputLog);
    if (!WriteLoadFile(batchFile, batch, error))
    {
        LogWriteFailure(services, "bat", batchFile, error);
        return outcome;
    }
    // The audit, error and output log files are readied before the run; a failure here stops the
    // load.
    if (!PrepareOutputFiles(services, {auditFile, errorFile, outputLog}))
    {
        return outcome;
    }

    int result;
    {
        // The password is in the environment only during the run: the variable is removed when
        // this block ends, before the log is read.
        const ScopedProcessVariable password("SQLCMDPASSWORD", input.targetPassword);
        result = services.runCommand(commandLine.GetString());
    }

    // Each log line is logged at level 3; a line with the phrase from the control text passes its
    // leading text, such as "1200 " from "1200 Rows successfully loaded.", as the row count.
    ReadLoadLog(outputLog, [&](const CString& line) {
        const int at = line.Find("Rows successfully loaded.");
        if (at >= 0)
        {
            TakeRowCount(outcome, line.Left(at));
        }
        services.log(line.GetString(), 3);
    });
    // The exit code, the outcome and the command line go to JudgeLoadResult for the final verdict.
    return JudgeLoadResult(services, outcome, result, "Unexpected return when executing the load step.", commandLine);
}
