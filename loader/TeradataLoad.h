#pragma once

#include "loader/NativeLoad.h"
#include "loader/TeradataLoadScripts.h"
#include "platform/CString.h"

#include <sql.h>

#include <cstdint>
#include <functional>
#include <optional>

// The counts that FastLoad and MultiLoad write to their standard output.
struct TeradataLoadCounts
{
    // The output could be read.
    bool read = false;
    bool insertsFound = false;
    int64_t inserted = 0;
    int64_t updated = 0;
    // The text of a count line that held no count: then no count was found at all.
    CString refusedCount;
};

// What the Teradata load reads from the engine besides its script texts.
struct TeradataLoadInput
{
    TeradataScriptInput scripts;
    CString workDirectory;
    CString objectName;
    int32_t sequence = 0;
    bool multiLoad = false;
    CString targetPassword;
    int32_t rowsRead = 0;
    // What the whole load (Run) reads besides: the load table's option text (routine, session counts,
    // "NOPARAMWRITE;"), and the repository connection with its table prefix and the object's key, for the
    // repository's default routine and the object's "unixload" load actions.
    CString loadOptions;
    SQLHDBC repositoryConnection = SQL_NULL_HDBC;
    CString metaSchema;
    CString objectKeyText;
};

// The session counts that the AMP count of the target system gives where the load table's options set none.
struct TeradataSessionDefaults
{
    CString minimum;
    // Empty when the AMP count could not be taken.
    CString maximum;
    // Why the AMP count could not be taken; empty when it was.
    CString failure;
};

// What the whole Teradata load asks of the engine besides running commands and logging.
struct TeradataLoadServices
{
    // Records a repository parameter; its result does not stop the load.
    std::function<void(const CString& name, const CString& value)> writeParameter;
    // The session defaults of the object's target for that many rows; none when the object or a connection of
    // its target could not be had.
    std::function<std::optional<TeradataSessionDefaults>(int32_t rowsRead)> sessionDefaults;
    // Hands the load to a Unix host (the script, the command line, the control file's name and the transfer
    // script's path): true when the host's scheduler reported it successful.
    std::function<bool(const CString& script, const CString& command, const CString& controlFileName,
                       const CString& transferScriptPath)>
        handToUnixHost;
};

// The outcome of the whole Teradata load.
struct TeradataLoadOutcome
{
    NativeLoadOutcome load;
    // The load went to a Unix host: the run succeeds (1) when the host reports success, else it fails (-2), and the
    // load reports no rows.
    bool handedToHost = false;
};

// The Teradata load: its parameters, routine and session counts, then the local run of a FastLoad or MultiLoad
// script and the judging of its outcome, or the hand-off of the load to a Unix host. The utility reads the
// logon line from a file that only this user can read and that is removed as soon as the utility ends: the
// password is never on a command line nor in a file that stays.
class TeradataLoad
{
public:
    // Runs a command line through the command interpreter: the utility's own exit code, or -3 when it
    // could not be run.
    using RunUtility = std::function<int(const char* command)>;

    // The local run (RunLocal) needs no engine services.
    TeradataLoad(const TeradataLoadInput& input, NativeLoadServices services, RunUtility runUtility,
                 TeradataLoadServices engine = {});

    // The whole load; a failure before the local run or the hand-off is logged and fails the load.
    TeradataLoadOutcome Run();
    // Writes the script, the logon file and the batch file, runs the batch and judges the outcome.
    NativeLoadOutcome RunLocal();

    // The counts in the utility's output.
    static TeradataLoadCounts Count(const CString& auditFile);
    // The outcome of the utility's exit code (or -3) and its counts; logs as the load reports.
    static NativeLoadOutcome Judge(const NativeLoadServices& services, int result, const TeradataLoadCounts& counts,
                                   int32_t rowsRead, bool headerRow, bool multiLoad, const CString& auditFile);

    const CString& BatchFile() const { return batchFile; }
    const CString& ControlFile() const { return controlFile; }
    const CString& AuditFile() const { return auditFile; }
    const CString& ErrorFile() const { return errorFile; }
    const CString& TransferFile() const { return transferFile; }
    const CString& LogonFile() const { return logonFile; }

private:
    // The repository's default routine, logged; false, logged, when it cannot be read.
    bool TakeDefaultRoutine(CString& routine);
    // Whether the object has a "unixload" load action; none, logged, when they cannot be counted.
    std::optional<bool> HasUnixLoadAction();
    // The script, command line and hand-off of a load to a Unix host.
    TeradataLoadOutcome HandToUnixHost();

    TeradataLoadInput input;
    NativeLoadServices services;
    RunUtility runUtility;
    TeradataLoadServices engine;
    CString batchFile;
    CString controlFile;
    CString auditFile;
    CString errorFile;
    CString transferFile;
    CString logonFile;
};
