#pragma once

#include "loader/NativeLoad.h"
#include "loader/TeradataLoadScripts.h"
#include "platform/CString.h"

#include <cstdint>
#include <functional>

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
};

// The local run of a FastLoad or MultiLoad script and the judging of its outcome. The utility reads the logon
// line from a file that only this user can read and that is removed as soon as the utility ends: the
// password is never on a command line nor in a file that stays.
class TeradataLoad
{
public:
    // Runs a command line through the command interpreter: the utility's own exit code, or -3 when it
    // could not be run.
    using RunUtility = std::function<int(const char* command)>;

    TeradataLoad(const TeradataLoadInput& input, NativeLoadServices services, RunUtility runUtility);

    // Writes the script, the logon file and the batch file, runs the batch and judges the outcome.
    NativeLoadOutcome RunLocal();

    // The counts in the utility's output.
    static TeradataLoadCounts Count(const CString& auditFile);
    // The outcome of the utility's exit code (or -3) and its counts; logs as the load reports.
    static NativeLoadOutcome Judge(const NativeLoadServices& services, int result, const TeradataLoadCounts& counts,
                                   int32_t rowsRead, bool headerRow, bool multiLoad, const CString& auditFile);

    const CString& BatchFile() const { return batchFile_; }
    const CString& ControlFile() const { return controlFile_; }
    const CString& AuditFile() const { return auditFile_; }
    const CString& ErrorFile() const { return errorFile_; }
    const CString& TransferFile() const { return transferFile_; }
    const CString& LogonFile() const { return logonFile_; }

private:
    TeradataLoadInput input_;
    NativeLoadServices services_;
    RunUtility runUtility_;
    CString batchFile_;
    CString controlFile_;
    CString auditFile_;
    CString errorFile_;
    CString transferFile_;
    CString logonFile_;
};
