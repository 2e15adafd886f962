/*
 * Runs a written load script and turns its output into log lines and a success flag.
 * ExecutePdwLoadWinScript names the script, fills its environment, writes it with WriteScriptFile,
 * makes the files named by scriptFiles new, runs its command line and hands the audit file to
 * ReadAudit. ReadAudit takes the first line as the result code, logs the rest and sums dwloader's
 * row counts from each completed-status line. The error file reaches standard error only later,
 * through the action left in services.onRunFinished.
 */
#include "loader/PdwLoadRunner.h"

#include "loader/NativeLoadFiles.h"
#include "platform/UniqueFile.h"
#include "scripts/ScriptLineSource.h"
#include "scripts/WriteScriptFile.h"

#include <cctype>
#include <charconv>
#include <cstdio>
#include <cstring>
#include <exception>
#include <string>

using namespace Quorvelant;

namespace
{
// The script's output is read in pieces of at most this many characters, each ending at a line end.
constexpr int PieceSize = 254;

// The digits after the marker as a count of 64 bits; nothing for no digits or too many.
int64_t NumberAfter(const char* line, const char* marker)
{
    // An absent marker gives 0, as does a run of digits that from_chars rejects: an empty one, or
    // one too large for int64_t, such as twenty nines.
    const char* found = std::strstr(line, marker);
    if (!found)
        return 0;
    const char* digits = found + std::strlen(marker);
    const char* end = digits;
    while (std::isdigit(static_cast<unsigned char>(*end)))
        ++end;
    int64_t value = 0;
    return std::from_chars(digits, end, value).ec == std::errc() ? value : 0;
}

// resultCode stays -1 when the audit file cannot be opened or its first line holds no number; only
// 1 counts as success.
struct AuditResult
{
    long resultCode = -1;
    int64_t processed = 0;
    int64_t rejected = 0;
};

AuditResult ReadAudit(const CString& auditPath, const std::function<void(const char*, int)>& log)
{
    AuditResult result;
    const Quorvelant::Platform::UniqueFile file(std::fopen(auditPath.GetString(), "r"));
    if (!file)
        return result;
    char piece[PieceSize + 1];
    // number counts pieces, not lines: a line longer than PieceSize characters is split, and its
    // tail is taken as the next number.
    for (int number = 1; std::fgets(piece, sizeof piece, file.get()); ++number)
    {
        if (number == 1)
        {
            long code = 0;
            if (std::sscanf(piece, "%ld", &code) == 1)
                result.resultCode = code;
            continue;
        }
        std::string line(piece);
        line.erase(line.find_last_not_of(" \r\n") + 1);
        // The second piece is the result message; it is logged at level 2 when the result code is
        // anything but 1, and every other piece at level 3.
        log(line.c_str(), number == 2 && result.resultCode != 1 ? 2 : 3);
        // For "Status: Completed, Total Rows Processed: 100, Total Rows Rejected: 3", processed
        // grows by 100 and rejected by 3; several such lines, one per file loaded, add up.
        if (line.find("Status: Completed, ") != std::string::npos)
        {
            // Leading digits only: a marker without a number adds nothing.
            const auto digits = [&](const char* marker) {
                const char* found = std::strstr(line.c_str(), marker);
                return found && std::isdigit(static_cast<unsigned char>(found[std::strlen(marker)]))
                           ? NumberAfter(line.c_str(), marker)
                           : 0;
            };
            // A sum beyond 64 bits stays at what it was: no count wraps round.
            int64_t processed = 0;
            int64_t rejected = 0;
            // If the first sum overflows, the second is not tried; if only the second overflows,
            // neither count moves.
            if (!__builtin_add_overflow(result.processed, digits("Total Rows Processed: "), &processed)
                && !__builtin_add_overflow(result.rejected, digits("Total Rows Rejected: "), &rejected))
            {
                result.processed = processed;
                result.rejected = rejected;
            }
        }
    }
    return result;
}

void CopyToStandardError(const CString& path)
{
    const Quorvelant::Platform::UniqueFile file(std::fopen(path.GetString(), "r"));
    if (!file)
        return;
    char piece[PieceSize + 1];
    while (std::fgets(piece, sizeof piece, file.get()))
        std::fputs(piece, stderr);
    std::fflush(stderr);
}
} // namespace

bool ExecutePdwLoadWinScript(const ScriptType& scriptType, const std::vector<CString>& lines,
                             const std::vector<CString>& scriptFiles, const structZmxObject& object,
                             const structZmxTarget& target, const structZmxLoadInfo& load, const CString& workFolder,
                             int32_t sequence, int32_t jobNumber, int32_t taskNumber,
                             const PdwLoadRunServices& services)
{
    // With job 5, task 7 and object key 42 the name is zmx_5_7_42; outside a job and task, object
    // load_abc at sequence 3 gives zmx_load_abc_3, the name from which the load script derives
    // SEQUENCE.
    CString scriptName;
    if (jobNumber > 0 || taskNumber > 0)
        scriptName.Format("zmx_%d_%d_%d", jobNumber, taskNumber, object.objKey);
    else
        scriptName.Format("zmx_%s_%d", object.name.GetString(), sequence);
    const int32_t taskKey = taskNumber == 0 ? object.objKey : taskNumber;

    if (load.pdwUseStage && target.connection.attributes.ssisStageDatabase.IsEmpty())
        services.log("WARNING: No staging database is configured in the target connection, so the target "
                     "connection's database will be used for staging.",
                     3);
    if (!load.pdwUseStage && load.pdwLoadMode != "FastAppend")
        services.log("NOTE: The load is configured to use the target connection's database for staging.", 3);

    ScriptEnvironment environment;
    services.addEnvironment(environment, taskKey);

    // Destroying the written script takes its secrets out of the process environment again, on every way out.
    std::unique_ptr<WrittenScript> written;
    // Both making the languages and writing the file may throw; either failure is logged at level
    // 2 and ends the run before anything is executed.
    try
    {
        const std::unique_ptr<IScriptLanguages> languages = services.makeLanguages();
        written = WriteScriptFile(workFolder, scriptName, false, CString(), scriptType, environment,
                                  MakeScriptLineSource(lines), *languages, *services.repository);
    }
    catch (const std::exception& error)
    {
        services.log((std::string("Error running script:\n\n") + error.what()).c_str(), 2);
        return false;
    }

    // The script names its files after its own path without the extension ("%~dpn0").
    const CString stem = written->scriptPath.Left(written->scriptPath.ReverseFind('.'));
    std::vector<CString> ownFiles;
    for (const CString& ending : scriptFiles)
        ownFiles.push_back(stem + ending);
    if (!PrepareOutputFiles(NativeLoadServices{services.runCommand, services.log}, ownFiles))
        return false;

    const CString command = written->CommandLine();
    // Any nonzero answer means the command itself failed. The load script's own failure path also
    // exits 0, after echoing -2, so that failure shows in the result code instead.
    if (services.runCommand(command.GetString()) != 0)
    {
        services.log((CString("ERROR: Unexpected failure while executing the PDW load script. ") + command).GetString(),
                     2);
        return false;
    }

    const AuditResult audit = ReadAudit(written->auditPath, services.log);
    *services.onRunFinished = [errorPath = written->errorPath] { CopyToStandardError(errorPath); };
    if (audit.resultCode != 1)
        return false;
    CString completed;
    // Loaded rows are the rows read minus those rejected: 100 processed with 3 rejected is logged
    // as 100 read, 97 loaded.
    completed.Format("Load completed. %lld rows read, %lld rows loaded.", static_cast<long long>(audit.processed),
                     static_cast<long long>(audit.processed - audit.rejected));
    services.log(completed.GetString(), 3);
    return true;
}
