/*
 * Hands a Teradata load to a Unix host through the repository's work tables: the object's load
 * actions are read, an ftp script is built from its "unixload" actions and checked, and the data
 * file is sent with the system ftp client. Next the task's header, script lines and queue row are
 * written under the run's three keys, and the queue row is polled until the scheduler marks it
 * finished. Every repository statement is built by a query builder and runs on a fresh
 * OdbcStatement with values bound as parameters. QueueTask clears earlier rows first, so it can be
 * called again with the same keys.
 */
#include "loader/TeradataFileTransfer.h"

#include "OdbcClientLib/QvOdbcApi.h"
#include "loader/NativeLoadFiles.h"
#include "loader/OdbcStatement.h"
#include "metadata/TeradataQueries.h"
#include "platform/SecretFileGuard.h"
#include "platform/UniqueFile.h"
#include "scripts/ScriptValueCheck.h"

#include <sqlext.h>

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <initializer_list>
#include <system_error>
#include <thread>

namespace
{
// Replaces only the first occurrence of the token, e.g. ("cd $UNIXDIR$", "$UNIXDIR$", "/tmp")
// gives "cd /tmp"; text without the token comes back unchanged.
CString ReplaceFirst(const CString& text, const char* token, const CString& value)
{
    const int at = text.Find(token);
    if (at < 0)
    {
        return text;
    }
    return text.Left(at) + value + text.Mid(at + static_cast<int>(std::strlen(token)));
}

// A connection's value as one word of an ftp command: between double quotes when it holds a blank, a tab
// or a backslash (some clients take a bare backslash as an escape); a double quote is refused before.
CString FtpWord(const CString& value)
{
    return value.FindOneOf(" \t\\") >= 0 ? "\"" + value + "\"" : value;
}

// Formats as "state. message" so every logged failure ends the same way after its own prefix.
CString Diagnostic(const OdbcFailure& failure)
{
    CString text;
    text.Format("%s. %s", failure.error.state, failure.error.message);
    return text;
}

// A column of text up to its buffer; NULL reads as empty.
CString ColumnText(const char* buffer, SQLLEN indicator)
{
    return indicator == SQL_NULL_DATA ? CString() : CString(buffer);
}
} // namespace

// The repository connection is only held here; each operation builds its own statement on it.
TeradataFileTransfer::TeradataFileTransfer(SQLHDBC repository, const CString& metaSchema, const CString& terminator,
                                           Log log, RunCommand runCommand)
    : repository(repository), metaSchema(metaSchema), terminator(terminator), log(std::move(log)),
      runCommand(std::move(runCommand))
{
}

// Columns are bound in query order: 1 type, 2 program, 3 to 11 the nine parameters, 12 the
// connection key; indicators follow the same order, 0 to 11. Each step runs only while no failure
// has been recorded, so the first failure is the one logged.
bool TeradataFileTransfer::ReadActions(const char* objectKeyText, std::vector<TransferAction>& actions)
{
    actions.clear();
    OdbcStatement statement(repository);
    const CString sql = BuildTransferActionsQuery(metaSchema, objectKeyText, terminator);
    std::optional<OdbcFailure> failure = statement.AllocationFailure();
    char type[4] = {};
    char program[4003] = {};
    std::array<std::array<char, 4003>, 9> parameters = {};
    int32_t connectKey = 0;
    std::array<SQLLEN, 12> indicators = {};
    if (!failure)
    {
        failure = statement.BindCol(1, SQL_C_CHAR, type, sizeof type, &indicators[0]);
    }
    if (!failure)
    {
        failure = statement.BindCol(2, SQL_C_CHAR, program, sizeof program, &indicators[1]);
    }
    for (size_t i = 0; !failure && i < parameters.size(); ++i)
    {
        failure = statement.BindCol(static_cast<SQLUSMALLINT>(3 + i), SQL_C_CHAR, parameters[i].data(),
                                    static_cast<SQLLEN>(parameters[i].size()), &indicators[2 + i]);
    }
    if (!failure)
    {
        failure = statement.BindCol(12, SQL_C_SLONG, &connectKey, sizeof connectKey, &indicators[11]);
    }
    if (!failure)
    {
        failure = statement.ExecDirect(sql.GetString());
    }
    // At most 19 actions take part.
    while (!failure && actions.size() < 19 && statement.Fetch(failure))
    {
        TransferAction action;
        action.type = ColumnText(type, indicators[0]);
        action.program = ColumnText(program, indicators[1]);
        for (size_t i = 0; i < parameters.size(); ++i)
        {
            action.parameters[i] = ColumnText(parameters[i].data(), indicators[2 + i]);
        }
        // A NULL connection key becomes 0 rather than the previous row's leftover value in the
        // bound buffer.
        action.connectKey = indicators[11] == SQL_NULL_DATA ? 0 : connectKey;
        actions.push_back(action);
    }
    if (failure)
    {
        log(("Attempt to read load actions has failed. " + Diagnostic(*failure)).GetString(), 2);
        return false;
    }
    return true;
}

// Only actions of type "B" with program "unixload" add commands; each gets open, user, its
// non-empty parameters as whole lines, and bye.
CString TeradataFileTransfer::TransferScript(const std::vector<TransferAction>& actions, const CString& dataFileName)
{
    CString script;
    for (const TransferAction& action : actions)
    {
        if (action.type != "B" || action.program != "unixload")
        {
            continue;
        }
        script += "open " + FtpWord(action.host.hostId) + "\n";
        script += "user " + FtpWord(action.host.user) + " " + FtpWord(action.host.password) + "\n";
        for (const CString& parameter : action.parameters)
        {
            if (!parameter.IsEmpty())
            {
                script += parameter + "\n";
            }
        }
        // Runs on the whole accumulated script; since earlier actions' tokens are already
        // replaced, the first one left belongs to the current action.
        script = ReplaceFirst(script, "$UNIXDIR$", action.host.workDir);
        script += "bye\n";
    }
    // find_last_of gives npos when there is no separator, and npos + 1 wraps to 0. For
    // "C:\data\t.dat" the last backslash is at 7, so split is 8: $FILE$ becomes "t.dat" and
    // $WORKDIR$ "C:\data\". For "t.dat" split is 0: the whole name and an empty folder.
    const int split = static_cast<int>(dataFileName.str().find_last_of("/\\") + 1);
    script = ReplaceFirst(script, "$FILE$", dataFileName.Mid(split));
    return ReplaceFirst(script, "$WORKDIR$", dataFileName.Left(split));
}

// Uses the same action filter as TransferScript, so exactly the values that reach the script are
// checked; parameters are checked only as text, since each stands as a whole line.
CString TeradataFileTransfer::RefusedTransferText(const std::vector<TransferAction>& actions,
                                                  const CString& dataFileName, const CString& objectName)
{
    Quorvelant::ScriptValueCheck check("load table " + objectName, "ftp script");
    check.Text("data file", dataFileName);
    for (const TransferAction& action : actions)
    {
        if (action.type != "B" || action.program != "unixload")
        {
            continue;
        }
        for (const auto& [field, value] : std::initializer_list<std::pair<const char*, const CString&>>{
                 {"host of a unixload action", action.host.hostId},
                 {"user of a unixload action", action.host.user},
                 {"password of a unixload action", action.host.password}})
        {
            check.Text(field, value);
            check.Without(field, value, "\"", "the ftp client would take as a quote of its command's words");
        }
        // "$UNIXDIR$" stands in the action's own commands, where the client splits words at blanks.
        check.Text("work folder of a unixload action", action.host.workDir);
        check.Unquoted("work folder of a unixload action", action.host.workDir, " \t");
        for (const CString& parameter : action.parameters)
        {
            check.Text("parameter of a unixload action", parameter);
        }
    }
    return check.Refusal();
}

// The log path is checked before anything is written, so a refused path stops the transfer before
// the script with the password exists on disk.
bool TeradataFileTransfer::SendDataFile(const CString& transferScriptPath, const CString& script,
                                        const CString& dataFileName)
{
    const CString logPath = transferScriptPath + ".out";
    const CString refused =
        Quorvelant::RefusedCommandLinePath(logPath, "the transfer of the load", "the load is not run");
    if (!refused.IsEmpty())
    {
        log(refused.GetString(), 2);
        return false;
    }
    std::string error;
    // The empty log file is written before the script; a failure here stops before any password is
    // written.
    if (!WriteLoadFile(logPath, CString(), error))
    {
        CString message;
        message.Format("An attempt to create the output file %s has failed. Error: %s", logPath.GetString(),
                       error.c_str());
        log(message.GetString(), 2);
        return false;
    }
    Quorvelant::Platform::SecretFileGuard scriptGuard(transferScriptPath.str());
    if (!WriteSecretLoadFile(scriptGuard, script, error))
    {
        CString message;
        message.Format("An attempt to create the ftp file %s has failed. Error: %s", transferScriptPath.GetString(),
                       error.c_str());
        log(message.GetString(), 2);
        return false;
    }
    CString command;
    // -n keeps the client from logging in by itself so the script's user line does it, and -s:
    // names the script; the client's output is redirected into the log.
    command.Format("ftp -n -s:\"%s\" > \"%s\"", transferScriptPath.GetString(), logPath.GetString());
    // The client's own log tells whether the file arrived; its exit code does not.
    runCommand(command.GetString());
    // The script holds the host's password: it goes as soon as ftp has read it.
    const std::error_code removal = scriptGuard.Remove();
    // A failed removal is logged as level 1 and does not stop the transfer.
    if (removal)
    {
        CString message;
        message.Format("The ftp file %s could not be removed: %s", transferScriptPath.GetString(),
                       removal.message().c_str());
        log(message.GetString(), 1);
    }

    const Quorvelant::Platform::UniqueFile file(std::fopen(logPath.GetString(), "r"));
    if (!file)
    {
        log("Unable to open FTP log file.", 2);
        return false;
    }
    bool complete = false;
    char line[1024];
    // Lines are read in pieces of up to 1023 characters; either 226 completion reply ends the scan
    // as a success.
    while (!complete && std::fgets(line, sizeof line, file.get()))
    {
        complete = std::strstr(line, "226 Transfer complete") || std::strstr(line, "226 File receive OK");
    }
    if (!complete)
    {
        log("FTP of data file has failed.", 2);
        return false;
    }
    std::error_code deletion;
    // remove returns false when the file was already gone, which is logged like an error; either
    // way the transfer counts as successful since the reply was seen.
    if (!std::filesystem::remove(dataFileName.str(), deletion) || deletion)
    {
        CString message;
        message.Format("Deleting %s from windows.", dataFileName.GetString());
        log(message.GetString(), 2);
    }
    return true;
}

// Task, job and sequence in that order; every work-table statement here binds them as its first
// three parameters, so each query's placeholders must start with them.
std::vector<TeradataFileTransfer::Parameter> TeradataFileTransfer::KeyParameters(const WorkTaskKeys& keys)
{
    return {Parameter{false, keys.taskKey, {}}, Parameter{false, keys.jobKey, {}}, Parameter{false, keys.sequence, {}}};
}

std::optional<OdbcFailure> TeradataFileTransfer::BindParameters(const OdbcStatement& statement,
                                                                const std::vector<Parameter>& parameters,
                                                                std::vector<SQLLEN>& indicators)
{
    // The indicators are sized before any binding, so no reallocation moves them after the driver
    // has taken their addresses.
    indicators.assign(parameters.size(), 0);
    for (size_t i = 0; i < parameters.size(); ++i)
    {
        const Parameter& parameter = parameters[i];
        const SQLUSMALLINT number = static_cast<SQLUSMALLINT>(i + 1);
        SQLRETURN rc;
        if (parameter.isText)
        {
            // The indicator holds the exact length, so the driver reads that many bytes; the
            // buffer length adds one for the terminator, and an empty text still declares a column
            // size of 1.
            indicators[i] = parameter.text.GetLength();
            rc = QvOdbc::SQLBindParameter(statement.Handle(), number, SQL_PARAM_INPUT, SQL_C_CHAR, SQL_VARCHAR,
                                          static_cast<SQLULEN>(std::max(parameter.text.GetLength(), 1)), 0,
                                          const_cast<char*>(parameter.text.GetString()), parameter.text.GetLength() + 1,
                                          &indicators[i]);
        }
        else
        {
            // The integer is bound by the Parameter's own address with no indicator, so it is
            // always sent as non-NULL; the parameters vector must outlive the statement's
            // execution.
            rc = QvOdbc::SQLBindParameter(statement.Handle(), number, SQL_PARAM_INPUT, SQL_C_SLONG, SQL_INTEGER, 0, 0,
                                          const_cast<int32_t*>(&parameter.number), 0, nullptr);
        }
        CString input;
        input.Format("parameter %u", static_cast<unsigned>(number));
        if (std::optional<OdbcFailure> failure = statement.Check(rc, "SQLBindParameter", input))
        {
            return failure;
        }
    }
    return std::nullopt;
}

// The statement and indicators are local, and live until ExecDirect has returned.
bool TeradataFileTransfer::Execute(const CString& sql, const std::vector<Parameter>& parameters, const char* failure)
{
    OdbcStatement statement(repository);
    std::optional<OdbcFailure> failed = statement.AllocationFailure();
    std::vector<SQLLEN> indicators;
    if (!failed)
    {
        failed = BindParameters(statement, parameters, indicators);
    }
    if (!failed)
    {
        failed = statement.ExecDirect(sql.GetString());
    }
    if (failed)
    {
        log((CString(failure) + " " + Diagnostic(*failed)).GetString(), 2);
        return false;
    }
    return true;
}

// For "a\r\nb\n" the result is {"a", "b"}; for "a\n\nb" it is {"a", "", "b"}: inner empty lines
// are kept, and only a final piece with no line feed after it is dropped when empty.
std::vector<CString> TeradataFileTransfer::ScriptLines(const CString& script)
{
    std::vector<CString> lines;
    int start = 0;
    while (start < script.GetLength())
    {
        int end = script.Find('\n', start);
        const bool last = end < 0;
        if (last)
        {
            end = script.GetLength();
        }
        CString line = script.Mid(start, end - start);
        if (line.GetLength() > 0 && line[line.GetLength() - 1] == '\r')
        {
            line = line.Left(line.GetLength() - 1);
        }
        if (!last || !line.IsEmpty())
        {
            lines.push_back(line);
        }
        start = end + 1;
    }
    return lines;
}

// There is no transaction: a failure midway leaves some rows behind, which the removal at the
// start of the next call with the same keys clears.
bool TeradataFileTransfer::QueueTask(const WorkTaskKeys& keys, const CString& name, const CString& script,
                                     const CString& command, const CString& controlFileName)
{
    // Rows that an earlier run with the same keys left must not be read as this run's.
    if (!RemoveTask(keys))
    {
        return false;
    }
    std::vector<Parameter> header = KeyParameters(keys);
    header.push_back(Parameter{true, 0, name});
    if (!Execute(BuildTaskHeaderInsert(metaSchema, terminator), header, "Attempt to insert control header has failed!"))
    {
        return false;
    }
    const CString lineInsert = BuildTaskLineInsert(metaSchema, terminator);
    int32_t number = 0;
    // Line numbers start at 1 and follow the script's order.
    for (const CString& line : ScriptLines(script))
    {
        std::vector<Parameter> row = KeyParameters(keys);
        row.push_back(Parameter{false, ++number, {}});
        row.push_back(Parameter{true, 0, line});
        if (!Execute(lineInsert, row, "Attempt to insert control line has failed!"))
        {
            return false;
        }
    }
    // The queue row goes in last, so the header and every line already exist when it appears.
    std::vector<Parameter> queue = KeyParameters(keys);
    queue.push_back(Parameter{true, 0, name});
    queue.push_back(Parameter{true, 0, command});
    queue.push_back(Parameter{true, 0, controlFileName});
    return Execute(BuildTaskQueueInsert(metaSchema, terminator), queue, "Attempt to insert control queue has failed!");
}

bool TeradataFileTransfer::AwaitTask(const WorkTaskKeys& keys, const CString& name, std::chrono::milliseconds interval,
                                     std::chrono::seconds deadline)
{
    CString waiting;
    waiting.Format("Waiting up to %lld seconds for the UNIX File Load.", static_cast<long long>(deadline.count()));
    log(waiting.GetString(), 3);
    // The deadline counts on the steady clock, so changes to the wall clock do not shorten or
    // stretch it.
    const auto giveUp = std::chrono::steady_clock::now() + deadline;
    const CString sql = BuildTaskQueuePoll(metaSchema);
    std::vector<Parameter> parameters = KeyParameters(keys);
    parameters.push_back(Parameter{true, 0, name});
    for (;;)
    {
        // Each poll builds a fresh statement, so the buffers bound below belong to this pass only.
        OdbcStatement statement(repository);
        std::optional<OdbcFailure> failure = statement.AllocationFailure();
        std::vector<SQLLEN> parameterIndicators;
        if (!failure)
        {
            failure = BindParameters(statement, parameters, parameterIndicators);
        }
        char count[65] = {};
        char status[4] = {};
        SQLLEN countIndicator = 0;
        SQLLEN statusIndicator = 0;
        if (!failure)
        {
            failure = statement.BindCol(1, SQL_C_CHAR, count, sizeof count, &countIndicator);
        }
        if (!failure)
        {
            failure = statement.BindCol(2, SQL_C_CHAR, status, sizeof status, &statusIndicator);
        }
        if (!failure)
        {
            failure = statement.ExecDirect(sql.GetString());
        }
        if (failure)
        {
            log(("Attempt to find completed tasks has failed! " + Diagnostic(*failure)).GetString(), 2);
            return false;
        }
        int finished = 0;
        CString finalStatus;
        // When several rows come back, the last row's count and status are the ones judged; a NULL
        // count reads as empty and so as 0.
        while (statement.Fetch(failure))
        {
            finished = std::atoi(ColumnText(count, countIndicator).GetString());
            finalStatus = ColumnText(status, statusIndicator);
        }
        if (failure)
        {
            log(("Attempt to read completed tasks has failed! " + Diagnostic(*failure)).GetString(), 2);
            return false;
        }
        // Any status besides "S" counts as a failure; only "T" gets the timed-out text.
        if (finished >= 1)
        {
            if (finalStatus == "S")
            {
                return true;
            }
            log(finalStatus == "T" ? "UNIX File Load has timed out!" : "UNIX File Load has failed!", 2);
            return false;
        }
        // The deadline is checked after the poll, so a task finishing just before it is still
        // seen. With a 10-second deadline and 3-second interval, polls come at about 0, 3, 6, 9
        // and 10 seconds, and the 10-second poll is the last.
        const auto now = std::chrono::steady_clock::now();
        if (now >= giveUp)
        {
            CString message;
            message.Format("UNIX File Load has not finished within %lld seconds.",
                           static_cast<long long>(deadline.count()));
            log(message.GetString(), 2);
            return false;
        }
        // The last poll comes at the deadline.
        std::this_thread::sleep_for(std::min<std::chrono::steady_clock::duration>(interval, giveUp - now));
    }
}

// The deletes short-circuit: when the header delete fails, the line and queue deletes are not
// tried.
bool TeradataFileTransfer::RemoveTask(const WorkTaskKeys& keys)
{
    return Execute(BuildTaskRowsDelete(metaSchema, "hdr", terminator), KeyParameters(keys),
                   "Attempt to delete control header has failed!")
           && Execute(BuildTaskRowsDelete(metaSchema, "line", terminator), KeyParameters(keys),
                      "Attempt to delete control lines has failed!")
           && Execute(BuildTaskRowsDelete(metaSchema, "queue", terminator), KeyParameters(keys),
                      "Attempt to delete control queue has failed!");
}
