#pragma once

#include "loader/EngineOdbc.h"
#include "loader/OdbcStatement.h"
#include "platform/CString.h"

#include <sql.h>

#include <array>
#include <chrono>
#include <cstdint>
#include <functional>
#include <optional>
#include <vector>

// The host an action sends the data file to, from its connection.
struct TransferHost
{
    CString hostId;
    CString user;
    CString password;
    CString workDir;
};

// One load action of the object as the file transfer reads it.
struct TransferAction
{
    CString type;
    CString program;
    std::array<CString, 9> parameters;
    int32_t connectKey = 0;
    TransferHost host;
};

// The keys of one run's task in the scheduler's work tables.
struct WorkTaskKeys
{
    int32_t taskKey = 0;
    int32_t jobKey = 0;
    int32_t sequence = 0;
};

// The hand-off of a Teradata load to a Unix host: the data file goes over by ftp, then the script and the
// command line are queued for the scheduler in its work tables, and the queue row is polled until the
// scheduler has finished the task or the deadline has passed. Every value goes into the work tables as a
// bound parameter; the task's rows carry the run's keys and are removed again when the run is done with
// them.
class TeradataFileTransfer
{
public:
    using Log = std::function<void(const char* message, int level)>;
    // Runs a command line through the command interpreter; the result is not judged.
    using RunCommand = std::function<int(const char* command)>;

    TeradataFileTransfer(SQLHDBC repository, const CString& metaSchema, const CString& terminator, Log log,
                         RunCommand runCommand);

    // The object's load actions in order, their hosts left empty; false, logged, when they cannot be read.
    bool ReadActions(const char* objectKeyText, std::vector<TransferAction>& actions);
    // The ftp script of the "unixload" actions of type "B" and the data file's tokens; a host, user or
    // password holding a blank, tab or backslash is one quoted word.
    static CString TransferScript(const std::vector<TransferAction>& actions, const CString& dataFileName);
    // Empty when every text of the ftp script is one line of data; else the message naming the first that
    // is not (a line end would add a command of the client's own, which can run a local command; a double
    // quote in a host, user or password has no escape in the client's words). A password is named, never
    // shown. objectName names the load.
    static CString RefusedTransferText(const std::vector<TransferAction>& actions, const CString& dataFileName,
                                       const CString& objectName);
    // Writes the script to a private file, runs ftp on it, removes it as soon as ftp ends, and reads the
    // client's log for the server's completion reply. The local data file is removed only after that reply.
    bool SendDataFile(const CString& transferScriptPath, const CString& script, const CString& dataFileName);
    // Removes what an earlier run with the same keys left, then writes the header, the script lines and the
    // queue row.
    bool QueueTask(const WorkTaskKeys& keys, const CString& name, const CString& script, const CString& command,
                   const CString& controlFileName);
    // Polls the queue row every interval until the scheduler reports the task finished ("S" true; "F" or
    // "T" false) or the deadline passes (false).
    bool AwaitTask(const WorkTaskKeys& keys, const CString& name, std::chrono::milliseconds interval,
                   std::chrono::seconds deadline);
    // Removes the task's header, script lines and queue row; false, logged, when a delete fails.
    bool RemoveTask(const WorkTaskKeys& keys);

    // The script's lines: split at line feeds, a trailing carriage return dropped, an empty last piece left out.
    static std::vector<CString> ScriptLines(const CString& script);

private:
    struct Parameter
    {
        bool isText = false;
        int32_t number = 0;
        CString text;
    };
    // Runs a statement with its parameters bound in order; false, logged with the failure's prefix, when it
    // fails.
    bool Execute(const CString& sql, const std::vector<Parameter>& parameters, const char* failure);
    static std::vector<Parameter> KeyParameters(const WorkTaskKeys& keys);
    // Binds the parameters in order; the indicators must live until the statement has run.
    static std::optional<OdbcFailure> BindParameters(const OdbcStatement& statement,
                                                     const std::vector<Parameter>& parameters,
                                                     std::vector<SQLLEN>& indicators);

    SQLHDBC repository;
    CString metaSchema;
    CString terminator;
    Log log;
    RunCommand runCommand;
};
