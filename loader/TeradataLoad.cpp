/*
 * Runs a Teradata FastLoad or MultiLoad for one load table. Run records the repository parameters
 * and settles the routine and session counts from the option text, the repository and the engine's
 * session defaults. It then either hands the host form of the script to a Unix host or calls
 * RunLocal. RunLocal checks every text and path, writes the control script, the batch line and a
 * private logon file, runs the batch with its output redirected to the audit and error files, and
 * removes the logon file as soon as the batch returns. Count then parses the insert and update
 * counts from the audit file, and Judge turns the exit code and those counts into an outcome and
 * log lines. The constructor fixes every work path once, so Run, RunLocal and HandToUnixHost all
 * use the same files.
 */
#include "loader/TeradataLoad.h"

#include "loader/NativeLoadFiles.h"
#include "loader/OdbcStatement.h"
#include "loader/RowCount.h"
#include "metadata/OptionText.h"
#include "metadata/TeradataQueries.h"
#include "platform/SecretFileGuard.h"
#include "platform/UniqueFile.h"
#include "scripts/ScriptValueCheck.h"

#include <sqlext.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <system_error>
#include <vector>

namespace
{
// Sets every character to zero before emptying, so the password in the logon text is cleared from
// the string's characters and not only dropped.
void Wipe(CString& text)
{
    std::fill(text.str().begin(), text.str().end(), '\0');
    text.Empty();
}

// The text after the marker, its colons, equal signs and blanks taken out (only blanks when equalSigns is
// false), and the line end.
CString NumberTextAfter(const CString& line, int at, bool equalSigns)
{
    // Example: with at just past "Inserts:" in the line "  Inserts: 1200\r\n", rest is "
    // 1200\r\n", then "1200\r\n" once blanks go, then "1200" after the trim.
    CString rest = line.Mid(at);
    rest.Remove(' ');
    // Count passes true for the insert markers, because "Total Inserts Applied" has no colon of
    // its own, so a following colon or equal sign must be taken out as well.
    if (equalSigns)
    {
        rest.Remove(':');
        rest.Remove('=');
    }
    return rest.TrimRight("\r\n");
}

// Adds the count on the line to sum; keeps the text in refused when it is no count or the sum would not fit.
void AddCount(int64_t& sum, const CString& text, CString& refused)
{
    // A text that does not parse, or a sum past int64_t, leaves sum unchanged and records the
    // text. A later refusal overwrites an earlier one, so refused holds the last.
    const std::optional<int64_t> count = ParseRowCount(text);
    int64_t total = 0;
    if (!count || __builtin_add_overflow(sum, *count, &total))
    {
        refused = text;
        return;
    }
    sum = total;
}

// Calls line for each line of the file, up to 4,095 characters a line. False when it cannot be opened.
bool ReadLines(const CString& path, const std::function<void(const CString& line)>& line)
{
    const Quorvelant::Platform::UniqueFile file(std::fopen(path.GetString(), "r"));
    if (!file)
    {
        return false;
    }
    char buffer[4096];
    // A line longer than the buffer reaches line in several calls of up to 4,095 characters, the
    // last call carrying the remainder.
    while (std::fgets(buffer, sizeof buffer, file.get()))
    {
        line(CString(buffer));
    }
    return true;
}

// What failed in a read of the repository: the query's execution, or another step (the statement, the
// binding, a fetch).
struct RepositoryReadFailure
{
    OdbcFailure failure;
    // True only when ExecDirect itself failed, which HasUnixLoadAction logs with a message of its
    // own.
    bool inExecution = false;
};

// Runs a repository query of one text column and passes each row's value, read into a buffer of that many
// bytes (a null as empty), to take. Nothing when every row was read.
std::optional<RepositoryReadFailure> ReadRepositoryTexts(SQLHDBC connection, const CString& query, size_t bytes,
                                                         const std::function<void(const CString& value)>& take)
{
    // The steps run in order (allocation, binding, execution, fetching), each only when the one
    // before left no failure. The column is bound before execution so that each Fetch fills text
    // and indicator.
    OdbcStatement statement(connection);
    std::optional<OdbcFailure> failure = statement.AllocationFailure();
    std::vector<char> text(bytes);
    SQLLEN indicator = 0;
    if (!failure)
    {
        failure = statement.BindCol(1, SQL_C_CHAR, text.data(), static_cast<SQLLEN>(text.size()), &indicator);
    }
    // An execution failure returns at once with inExecution set. A failure of any other step
    // reaches the final return with it unset.
    if (!failure && (failure = statement.ExecDirect(query.GetString())))
    {
        return RepositoryReadFailure{*failure, true};
    }
    // The loop stops when Fetch returns false or leaves failure set.
    while (!failure && statement.Fetch(failure))
    {
        // ODBC cuts a longer value to bytes - 1 characters plus its terminator; for example, the
        // 4,001-byte buffer of the default routine holds up to 4,000 characters.
        take(indicator == SQL_NULL_DATA ? CString() : CString(text.data()));
    }
    if (failure)
    {
        return RepositoryReadFailure{*failure, false};
    }
    return std::nullopt;
}
} // namespace

TeradataLoad::TeradataLoad(const TeradataLoadInput& input, NativeLoadServices services, RunUtility runUtility,
                           TeradataLoadServices engine)
    : input(input), services(std::move(services)), runUtility(std::move(runUtility)), engine(std::move(engine))
{
    // Every work file shares one base made of the work directory, "zmx_", the object name and the
    // sequence. Work directory "C:\w\", object "lt_sales" and sequence 7 give the control file
    // "C:\w\zmx_lt_sales_7.ctl". The directory is prepended as given, so it must end in its
    // separator.
    CString base;
    base.Format("%szmx_%s_%d", input.workDirectory.GetString(), input.objectName.GetString(), input.sequence);
    batchFile = base + ".bat";
    controlFile = base + ".ctl";
    auditFile = base + ".aud";
    errorFile = base + ".err";
    transferFile = base + ".ftp";
    logonFile = base + ".logon";
}

TeradataLoadOutcome TeradataLoad::Run()
{
    TeradataLoadOutcome failed;
    // "NOPARAMWRITE;" anywhere in the option text skips recording the data file name and the
    // sequence as the short name's _10 and _11 parameters.
    if (std::strstr(input.loadOptions.GetString(), "NOPARAMWRITE;") == nullptr)
    {
        CString sequenceText;
        sequenceText.Format("%d", input.sequence);
        engine.writeParameter(input.scripts.shortName + "_10", input.scripts.dataFileName);
        engine.writeParameter(input.scripts.shortName + "_11", sequenceText);
    }

    CString routine;
    CString minSessions;
    CString maxSessions;
    ReadFixedWidthOption(input.loadOptions, "ROUTINE=", 4, routine, true);
    ReadFixedWidthOption(input.loadOptions, "MINSESSION=", 4, minSessions, true);
    ReadFixedWidthOption(input.loadOptions, "MAXSESSION=", 4, maxSessions, true);
    // An empty routine is filled from the repository here. Empty session counts are filled from
    // the engine's session defaults below.
    if (routine.IsEmpty() && !TakeDefaultRoutine(routine))
    {
        return failed;
    }

    // The session defaults are asked for even when both counts are set, so a missing object or
    // connection fails the load either way. A failure text is only logged, and the counts still
    // come from the defaults.
    const std::optional<TeradataSessionDefaults> sessions = engine.sessionDefaults(input.rowsRead);
    if (!sessions)
    {
        return failed;
    }
    if (!sessions->failure.IsEmpty())
    {
        LogLoadMessage(services, 2, "%s", sessions->failure.GetString());
    }
    if (minSessions.IsEmpty())
    {
        minSessions = sessions->minimum;
        services.log("Minimum Sessions is not set on the table. Defaulting to 1 session.", 2);
    }
    if (maxSessions.IsEmpty())
    {
        maxSessions = sessions->maximum;
        LogLoadMessage(services, 2, "Maximum Sessions is not set on the table. Defaulting to %s sessions.",
                       maxSessions.GetString());
    }

    // This lookup runs before the routine is checked, so a failed repository query fails the load
    // even when the routine name is unknown.
    const std::optional<bool> unixLoad = HasUnixLoadAction();
    if (!unixLoad)
    {
        return failed;
    }
    // The settled counts go into the script input, where LocalBatchText and UnixCommandLine place
    // them after -N and -M.
    input.scripts.minSessions = minSessions;
    input.scripts.maxSessions = maxSessions;
    // Matching ignores case. Only MultiLoad sets multiLoad; FastLoad leaves it as the input gave
    // it, and any other name fails the load.
    if (routine.CompareNoCase("MultiLoad") == 0)
    {
        input.multiLoad = true;
    }
    else if (routine.CompareNoCase("FastLoad") != 0)
    {
        services.log("Incorrect Load Routine.", 2);
        return failed;
    }
    // A load with a unixload action never runs locally.
    if (*unixLoad)
    {
        return HandToUnixHost();
    }
    TeradataLoadOutcome outcome;
    outcome.load = RunLocal();
    return outcome;
}

bool TeradataLoad::TakeDefaultRoutine(CString& routine)
{
    CString repositoryDefault;
    // Each row overwrites repositoryDefault, so with several rows the last one counts, and with no
    // rows it stays empty.
    const std::optional<RepositoryReadFailure> failed =
        ReadRepositoryTexts(input.repositoryConnection, BuildDefaultLoaderRoutineQuery(input.metaSchema), 4001,
                            [&](const CString& value) { repositoryDefault = value; });
    if (failed)
    {
        LogLoadMessage(services, 2, "Attempt to get default loader has failed. %s. %s", failed->failure.error.state,
                       failed->failure.error.message);
        return false;
    }
    // Only the exact texts "MultiLoad" and "FastLoad" are taken; any other value, or none, falls
    // back to FastLoad.
    if (repositoryDefault == "MultiLoad" || repositoryDefault == "FastLoad")
    {
        routine = repositoryDefault;
        LogLoadMessage(services, 2, "Loader routine is not set on the table. Defaulting to repository default: %s",
                       routine.GetString());
    }
    else
    {
        routine = "FastLoad";
        LogLoadMessage(services, 2, "Loader routine is not set on the table. Defaulting to: %s", routine.GetString());
    }
    return true;
}

std::optional<bool> TeradataLoad::HasUnixLoadAction()
{
    bool unixLoad = false;
    // The lambda ORs over the rows, so any row counting 1 or more sets unixLoad. atoi gives 0 for
    // a null row (read as empty) and for text without leading digits.
    const std::optional<RepositoryReadFailure> failed = ReadRepositoryTexts(
        input.repositoryConnection, BuildUnixLoadCountQuery(input.metaSchema, input.objectKeyText.GetString()), 4,
        [&](const CString& count) { unixLoad = unixLoad || std::atoi(count.GetString()) >= 1; });
    // Both kinds of failure fail the load; they differ only in the message logged.
    if (failed && failed->inExecution)
    {
        LogLoadMessage(services, 2, "Attempt to count unixload load actions has failed. %s. %s",
                       failed->failure.error.state, failed->failure.error.message);
        return std::nullopt;
    }
    if (failed)
    {
        LogLoadMessage(services, 2, "Attempt to read count of unixload load actions has failed. %s. %s",
                       failed->failure.error.state, failed->failure.error.message);
        return std::nullopt;
    }
    return unixLoad;
}

TeradataLoadOutcome TeradataLoad::HandToUnixHost()
{
    TeradataLoadOutcome outcome;
    // The texts are checked before any script is built, because the host script and command line
    // carry the same names, data file and delimiter.
    const CString refused = TeradataLoadScripts::RefusedText(input.scripts, "load table " + input.objectName);
    if (!refused.IsEmpty())
    {
        services.log(refused.GetString(), 2);
        return outcome;
    }
    // The host form logs on through the host's variables, and the data file's path is replaced by
    // the [DATA_DIR] token followed by the file's name.
    const CString script = TeradataLoadScripts::WithDataDirectoryToken(
        input.multiLoad ? TeradataLoadScripts::MultiLoadScript(input.scripts, true)
                        : TeradataLoadScripts::FastLoadScript(input.scripts, true),
        input.scripts.dataFileName);
    const CString command =
        TeradataLoadScripts::UnixCommandLine(input.scripts, input.multiLoad, controlFile, auditFile, errorFile);
    services.log("Pushing load to UNIX", 2);
    // The host runs the load and keeps its output: the transfer's result is the load's.
    outcome.handedToHost = true;
    // Only succeeded comes from the host; rowsLoaded and rowsReported keep their defaults.
    outcome.load.succeeded =
        engine.handToUnixHost(script, command, TeradataLoadScripts::FileNameOf(controlFile), transferFile);
    services.log(outcome.load.succeeded ? "Load Completed Normally" : "UNIX Load Failed", 2);
    services.log("Return from UNIX", 2);
    return outcome;
}

NativeLoadOutcome TeradataLoad::RunLocal()
{
    NativeLoadOutcome outcome;
    CString refused = TeradataLoadScripts::RefusedText(input.scripts, "load table " + input.objectName);
    // The password is checked on its own because only the logon file holds it. The check runs only
    // when the script texts passed, so a single refusal is logged.
    if (refused.IsEmpty() && Quorvelant::FindControlCharacter(input.targetPassword) >= 0)
    {
        // Named, never shown: the logon line would end in it and the rest be read as the utility's statements.
        refused = "The target password of load table " + input.objectName
                  + " holds a line end or another control character, which the logon line of the Teradata load "
                    "script cannot hold; the Teradata load script is not written.";
    }
    if (!refused.IsEmpty())
    {
        services.log(refused.GetString(), 2);
        return outcome;
    }
    // Every path that the batch line or its command line names is checked. The transfer file is
    // not in the list, since the local run never names it.
    for (const CString* path : {&batchFile, &controlFile, &logonFile, &auditFile, &errorFile})
    {
        const CString refusedPath =
            Quorvelant::RefusedCommandLinePath(*path, "load table " + input.objectName, "the load is not run");
        if (!refusedPath.IsEmpty())
        {
            services.log(refusedPath.GetString(), 2);
            return outcome;
        }
    }
    std::string error;
    const CString script = input.multiLoad ? TeradataLoadScripts::MultiLoadScript(input.scripts, false)
                                           : TeradataLoadScripts::FastLoadScript(input.scripts, false);
    // The control and batch files are written and the output files prepared first. The logon file
    // comes last, so the password is on disk only once everything else is in place.
    if (!WriteLoadFile(controlFile, script, error))
    {
        LogWriteFailure(services, "load control (ctl)", controlFile, error);
        return outcome;
    }
    if (!WriteLoadFile(batchFile,
                       TeradataLoadScripts::LocalBatchText(input.scripts, input.multiLoad, logonFile, controlFile),
                       error))
    {
        LogWriteFailure(services, "load batch (bat)", batchFile, error);
        return outcome;
    }
    if (!PrepareOutputFiles(services, {auditFile, errorFile}))
    {
        return outcome;
    }
    CString logon = TeradataLoadScripts::LocalLogonText(input.scripts, input.targetPassword, input.multiLoad);
    // The guard holds the logon file's path; Remove below deletes the file once the utility
    // returns.
    Quorvelant::Platform::SecretFileGuard logonGuard(logonFile.str());
    const bool logonWritten = WriteSecretLoadFile(logonGuard, logon, error);
    // The logon text is wiped before the result is checked, so it is cleared on failure too.
    Wipe(logon);
    if (!logonWritten)
    {
        LogWriteFailure(services, "logon", logonFile, error);
        return outcome;
    }

    CString commandLine;
    // Example: "C:\w\zmx_lt_sales_7.bat" >"C:\w\zmx_lt_sales_7.aud" 2>"C:\w\zmx_lt_sales_7.err".
    // The batch's standard output, which Count parses, goes to the audit file.
    commandLine.Format("\"%s\" >\"%s\" 2>\"%s\"", batchFile.GetString(), auditFile.GetString(), errorFile.GetString());
    const int result = runUtility(commandLine.GetString());
    // Removal happens right after the utility returns and before judging. A failed removal is
    // logged at level 1 and does not change the outcome.
    const std::error_code removal = logonGuard.Remove();
    if (removal)
    {
        LogLoadMessage(services, 1, "The logon file %s could not be removed: %s", logonFile.GetString(),
                       removal.message().c_str());
    }
    // Count runs only after the utility has ended, so it reads the audit file's full output.
    return Judge(services, result, Count(auditFile), input.rowsRead, input.scripts.headerRow, input.multiLoad,
                 auditFile);
}

TeradataLoadCounts TeradataLoad::Count(const CString& auditFile)
{
    TeradataLoadCounts counts;
    // counts.read is false only when the audit file cannot be opened; Judge then reports no rows
    // at all.
    counts.read = ReadLines(auditFile, [&](const CString& line) {
        if (line.IsEmpty() || line == "\n")
        {
            return;
        }
        // "Total Inserts Applied" is tried first, and "Inserts:" only when it is absent. Every
        // matching line adds to inserted, so several insert lines are summed.
        int at = line.Find("Total Inserts Applied");
        if (at >= 0)
        {
            at += static_cast<int>(std::strlen("Total Inserts Applied"));
        }
        else if ((at = line.Find("Inserts:")) >= 0)
        {
            at += static_cast<int>(std::strlen("Inserts:"));
        }
        if (at >= 0)
        {
            AddCount(counts.inserted, NumberTextAfter(line, at, true), counts.refusedCount);
            counts.insertsFound = true;
        }
        // A line may carry both an insert and an update count; the two are read independently.
        const int updates = line.Find("Updates:");
        if (updates >= 0)
        {
            AddCount(counts.updated, NumberTextAfter(line, updates + static_cast<int>(std::strlen("Updates:")), false),
                     counts.refusedCount);
        }
    });
    int64_t total = 0;
    // The two sums are added here as well so that Judge's rowsLoaded cannot overflow. On overflow
    // both numbers become the refused text, for example "9223372036854775807 + 1".
    if (__builtin_add_overflow(counts.inserted, counts.updated, &total))
    {
        counts.refusedCount.Format("%lld + %lld", static_cast<long long>(counts.inserted),
                                   static_cast<long long>(counts.updated));
    }
    // One count that is none spoils the sum: the load has no count.
    if (!counts.refusedCount.IsEmpty())
    {
        // With insertsFound false, Judge turns an exit code of 0 into 98.
        counts.insertsFound = false;
        counts.inserted = counts.updated = 0;
    }
    return counts;
}

NativeLoadOutcome TeradataLoad::Judge(const NativeLoadServices& services, int result, const TeradataLoadCounts& counts,
                                      int32_t rowsRead, bool headerRow, bool multiLoad, const CString& auditFile)
{
    NativeLoadOutcome outcome;
    // rowsReported depends only on whether the file was read, so a refused count still reports 0
    // rows.
    if (counts.read)
    {
        outcome.rowsLoaded = counts.inserted + counts.updated;
        outcome.rowsReported = true;
    }
    const char* utility = multiLoad ? "mload" : "fastload";
    if (!counts.refusedCount.IsEmpty())
    {
        LogLoadMessage(services, 2, "The load utility reported the row count \"%s\", which is not a number of rows.",
                       counts.refusedCount.GetString());
    }
    // A clean exit (0) becomes 99 when the counts disagree with the rows read, or 98 when no
    // insert count was found. Non-zero exit codes stay as they are.
    int r = result;
    if (counts.insertsFound)
    {
        LogLoadMessage(services, 2, multiLoad ? "Multiload: %lld rows loaded." : "Fastload: %lld rows loaded.",
                       static_cast<long long>(outcome.rowsLoaded));
        const int64_t read = rowsRead;
        // With a header row the file holds one row more than the data, so 1,001 rows read agree
        // with either 1,001 or 1,000 loaded.
        const bool countsAgree = read == outcome.rowsLoaded || (headerRow && read - 1 == outcome.rowsLoaded);
        if (r == 0 && !countsAgree)
        {
            r = 99;
        }
    }
    else if (r == 0)
    {
        r = 98;
    }
    // Any positive code, the warnings of 4 included, copies the audit file's non-blank lines into
    // the log. Negative codes such as -3 do not.
    if (r > 0)
    {
        ReadLines(auditFile, [&](const CString& line) {
            CString trimmed = line;
            trimmed.Trim();
            if (!trimmed.IsEmpty())
            {
                LogLoadMessage(services, 2, "%s\n", trimmed.GetString());
            }
        });
    }
    // Codes 0 and 4 succeed, 4 with a warning. Codes 8, 12, 16, 98 and 99 fail with their own
    // message. Any other code, -3 included, fails as no result.
    switch (r)
    {
    case 0:
        services.log("Load Completed Normally.", 2);
        outcome.succeeded = true;
        break;
    case 4:
        LogLoadMessage(services, 2, "Load Completed Normally, with warnings from %s.", utility);
        outcome.succeeded = true;
        outcome.warning = true;
        break;
    case 8: LogLoadMessage(services, 2, "Load Failed. A user error occurred in %s.", utility); break;
    case 12: LogLoadMessage(services, 2, "Load Failed. A fatal error occurred in %s.", utility); break;
    case 16: LogLoadMessage(services, 2, "Load Failed. No message destination available from %s.", utility); break;
    case 98:
        LogLoadMessage(services, 2, "Load Failed. No insert count available from %s (likely failure of %s).", utility,
                       utility);
        break;
    case 99:
        // Under 99, rowsLoaded is either zero or a partial count, and that picks the message.
        services.log(outcome.rowsLoaded != 0 ? "Load Failed. Not all rows loaded." : "Load Failed. No rows loaded.", 2);
        break;
    default: LogLoadMessage(services, 2, "No result returned from %s.", utility); break;
    }
    if (outcome.succeeded)
    {
        // Inserts and updates are logged apart only on success, and only when positive.
        if (counts.inserted > 0)
        {
            LogLoadMessage(services, 2, " %lld rows inserted.", static_cast<long long>(counts.inserted));
        }
        if (counts.updated > 0)
        {
            LogLoadMessage(services, 2, " %lld rows updated.", static_cast<long long>(counts.updated));
        }
    }
    return outcome;
}
