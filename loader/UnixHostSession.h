#pragma once

#include "loader/DataFileWriter.h"
#include "platform/ChildProcess.h"
#include "platform/SecretFileGuard.h"
#include "scripts/EnvironmentVariable.h"

#include <atomic>
#include <chrono>
#include <cstdint>
#include <functional>
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <thread>
#include <vector>

// What one session does on the host once the shell is set up.
enum class UnixSessionMode
{
    // Write the script with its environment, run it, read its result lines and its error output.
    Script,
    // Read one file of the host into the local data file.
    DataRead,
    // Run the psql steps of a Greenplum export on the host, then the export's file actions, and bring back
    // the audit and error files.
    GreenplumExport,
};

// The states of an SSH session's logon and of the work that follows it, in the order a session passes them.
enum SshLogonState : int
{
    // The client asks to accept a host key it does not know.
    SshHostKeyUnknown = -1,
    SshNothingRecognised = 0,
    // The login prompt was answered (or came again).
    SshLoginSent = 1,
    // The password was sent, or no prompts are configured.
    SshPasswordSent = 2,
    // The shell is set up and the marker prompt requested: the logon is done.
    SshShellSetUp = 3,
    // The work prompt: the script is written, the data read or the export scripts sent.
    SshWorkPrompt = 4,
    SshAuditStep = 5,
    SshErrorStep = 6,
    SshSessionEnd = 7,
    // A Greenplum export's trigger step and the step of its file actions.
    SshTriggerStep = 10,
    SshPostActionStep = 11,
};

// File name of the export script on a Unix host; a run's own script has the run's sequence and a random part
// before its extension, so that exports at once on one host share no script.
inline constexpr const char* RemoteExportScriptName = "zmx_exp_script.sh";

// One psql step of a Greenplum export on the host: the script psql runs, the command script that starts
// psql, and whether the result script writes the result lines also when psql succeeded.
struct UnixExportStep
{
    std::string sqlText;
    std::string commandText;
    bool alwaysWriteResults = true;
    // The file the step writes on the host: an exit code of 0 without it is a failure.
    std::string outputFile;
};

struct UnixExportSettings
{
    // The data step, then the trigger step when one is wanted.
    std::vector<UnixExportStep> steps;
    // Full paths on the host.
    std::string sqlFile;
    std::string commandScript;
    std::string auditFile;
    std::string errorFile;
    // psql's password (PGPASSWORD in the shell while the steps run) and the file actions' login.
    std::string host;
    std::string user;
    std::string password;
    // The file actions by number, as shell commands that take the login from the environment.
    std::vector<std::pair<int, std::string>> fileActions;
};

struct UnixSessionSettings
{
    // The host connection's name, for messages.
    std::string connectionName;
    // The client's argument vector (program first), with the host and user in place; never a password.
    std::vector<std::string> command;
    // Answered at the login and password prompts of a client that shows them, or handed to the client
    // through its password helper. Empty: no password is used and the client may not ask for one.
    std::string user;
    std::string password;
    std::string loginPrompt;
    std::string passwordPrompt;
    std::string commandPrompt;
    // The client's password helper, a program that prints the environment variable YVD_SSH_SECRET; empty:
    // the session writes one of its own into the temporary folder for its lifetime (a stop removes it too).
    std::string askPassProgram;
    UnixSessionMode mode = UnixSessionMode::Script;
    // Host folder of the session's files; ends in "/".
    std::string workDirectory;
    int32_t objectKey = 0;
    int32_t sequence = 0;
    int32_t eventLevel = 3;
    std::string scriptShellLine;
    // The script's lines, each followed by "{QV_EOL}".
    std::string scriptText;
    std::vector<Quorvelant::EnvironmentVariable> environment;
    bool repositoryIsDb2 = false;
    bool repositoryIsTeradata = false;
    bool repositoryIsOracle = false;
    UnixExportSettings exportSettings;
    // Data read: the file on the host, read through the Hadoop client when set.
    std::string hostFile;
    bool sourceOnHadoop = false;
    // From the start, or from the password sent, to the set-up shell.
    std::chrono::milliseconds logonTimeout{90000};
    // For the whole session once logged on.
    std::chrono::milliseconds runTimeout{std::chrono::hours(24)};
};

// One interactive SSH session to a Unix host through the OpenSSH client: the client is started with pipes,
// a reader thread answers its prompts, sets the remote shell up (no history, umask 077, no echo, a marker
// prompt) and then drives the work by the prompt markers that come back. The markers carry a random part
// of the session's own and count only at the end of what arrived, so output that holds a marker text is
// not taken for one. Host keys are checked strictly: an unknown or changed key ends the session.
class UnixHostSession
{
public:
    using LogFunction = std::function<void(const std::string& message, int level)>;

    // data: the open local data file of a data read (opened before the session starts); may be null.
    UnixHostSession(UnixSessionSettings settings, LogFunction log, DataFileWriter* data);
    ~UnixHostSession();
    UnixHostSession(const UnixHostSession&) = delete;
    UnixHostSession& operator=(const UnixHostSession&) = delete;

    // Starts the client and the reader thread; false, logged, when the client cannot start or a setting
    // cannot stand in a line sent to the host (then before any client starts).
    bool Start();
    // Waits for the session to end. False when the logon did not finish within its time-out, the host key
    // was refused or the session ran past its deadline: the client is then killed. The client is reaped
    // and the reader thread joined in every case.
    bool WaitForLogon();
    // Judges the final state; logs why a logon failed.
    bool CheckLogon();
    // Removes the password helpers that runs killed before they could remove them left in the temporary
    // folder (those of this user whose writing process has ended).
    static void RemoveHelpersOfEndedRuns();

    // The session's SshLogonState.
    int LogonState() const { return logonState.load(); }

    // Script mode: the result code of the script's first output line (-2 when it is not a number or there
    // is no output), its message line (with its line end), the rest of its output, and its error output.
    bool auditRead = false;
    int32_t status = 1;
    std::string message;
    std::string auditLog;
    std::string errorOutput;
    // Data read: what arrived and whether it matches the host's own count.
    bool hostDataReceived = false;
    int64_t bytesReceived = 0;
    int64_t rowsRead = 0;
    bool dataComplete = false;
    std::string dataError;
    bool writeFailed = false;
    // Greenplum export: the exit code of each psql step's result script, in step order, and the texts of
    // the audit and error files as they stood at the end.
    std::vector<int> exportResults;
    bool exportFilesRead = false;
    std::string exportAudit;
    std::string exportErrors;

private:
    // False, logged with the connection and the field named, when a text cannot stand in its line.
    bool SettingsFitTheirLines();
    bool WriteAskPassHelper();
    void RemoveAskPassHelper();
    void ReadLoop();
    void Handle(const std::string& chunk, bool fromStderr);
    void HandleLogon();
    void HandleMarkers();
    void HandleDataChunk(const std::string& chunk);
    void SetUpShell();
    void WriteRemoteScript();
    void StartDataRead();
    void HandleExportMarkers();
    void RunExportStep(size_t step);
    void RunFileActions();
    void TakeExportResult(const std::string& text);
    // The files the session's lines write on the host, each created new before the first of them is written;
    // a refusal ends the session before anything is written or run.
    std::vector<std::string> WrittenFiles() const;
    void CreateRemoteFiles();
    // True when the creation's tagged line in the text says that every file was created. A refusal is kept
    // and ends the session.
    bool FilesCreated(const std::string& text);
    // Creates one file on the host through "cat"; its lines arrive as data.
    void WriteRemoteFile(const std::string& path, const std::string& text, bool executable);
    void SetRemoteVariable(const std::string& name, const std::string& value);
    // The run's own result script and results file on the host: exports at once on one host share no file.
    std::string ExportScript() const;
    std::string ExportResultsFile() const;
    // The export's scripts and its results file on the host, each quoted.
    std::string ExportTemporaryFiles() const;
    void TakeAuditOutput(const std::string& text);
    void CleanUpAndExit();
    // Sends a protocol text as it is / a line of data with its control characters made literal for the
    // remote terminal.
    bool Send(const std::string& text);
    bool SendLine(const std::string& line);
    std::string Marker(const char* name) const;
    bool EndsWithMarker(const char* name) const;
    std::string RemoteFile(const char* extension) const;
    void Log(const std::string& message, int level);
    void Pause(int milliseconds);

    UnixSessionSettings settings;
    LogFunction log;
    DataFileWriter* data;
    std::optional<Quorvelant::Platform::ChildProcess> client;
    std::thread reader;
    std::atomic<int> logonState{0};
    std::atomic<bool> stopRequested{false};
    std::atomic<bool> readerDone{false};
    std::atomic<bool> markersActive{false};
    std::atomic<int64_t> clockStartMs{0};
    std::string nonce;
    // What arrived since the last step, until it is recognised.
    std::string pending;
    std::string clientErrors;
    bool settingRefused = false;
    // Why the host refused to create a file of the session, naming it.
    std::string fileRefusal;
    bool passwordSent = false;
    bool exitSent = false;
    bool scriptWritten = false;
    bool exportStarted = false;
    bool dataReadActive = false;
    // Data read: 0 before the start line, 1 in the data, 2 in the count line.
    int dataPhase = 0;
    uint32_t decodeBits = 0;
    int decodeCount = 0;
    std::string trailer;
    std::optional<Quorvelant::Platform::SecretFileGuard> askPassHelper;
};
