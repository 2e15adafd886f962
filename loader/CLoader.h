#pragma once

#include "OdbcBridgeCommonLib/Architecture.h"
#include "loader/DataFileWriter.h"
#include "loader/EngineRunState.h"
#include "loader/FixedText.h"
#include "loader/InteractiveRunOptions.h"
#include "loader/LimitedText.h"
#include "loader/NativeLoad.h"
#include "loader/OdbcConnection.h"
#include "loader/OdbcEnvironment.h"
#include "loader/OdbcExtract.h"
#include "loader/UnixHostSession.h"
#include "metadata/records/EngineRecords.h"
#include "platform/CString.h"
#include "platform/WorkFile.h"
#include "rdbms/DatabaseType.h"
#include "scripts/CommandResult.h"
#include "scripts/ScriptEnvironment.h"

#include <sql.h>

#include <array>
#include <cstdint>
#include <cstdio>
#include <ctime>
#include <functional>
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <vector>

class IChildView;
class CZmxMetaCom;
struct RoadPlan;
struct TeradataSessionDefaults;
enum class SourceDatabase;

namespace Quorvelant::TargetAccess
{
class IView;
class TargetOperations;
} // namespace Quorvelant::TargetAccess

// The event levels that the interactive options dialog offers.
inline constexpr std::array<const char*, 10> LogLevelTexts = {"0", "1", "2", "3", "4", "5", "6", "7", "8", "9"};

// Formats like snprintf into the message buffer; a text that does not fit is cut. Returns the number
// of characters written, or -1 when formatting fails.
int FormatMessageText(MessageText& buffer, const char* format, ...) __attribute__((format(printf, 2, 3)));

// The load engine: one run at a time, on the main thread. A run takes its options from the command line,
// checks the action, processes the object and reports a status line, a message and its run log on
// standard output. The object is large (fixed text buffers): create it on the heap.
class CLoader : protected EngineRunState
{
public:
    CLoader(IChildView& view, const CString& captionText, const CString& workFolder, const CString& productName,
            void*& environmentSlot);
    virtual ~CLoader();

    CLoader(const CLoader&) = delete;
    CLoader& operator=(const CLoader&) = delete;

    // One run with the whole command line (program path first); an empty line asks for the options.
    void Run(const CString& commandLine);
    // Fills the run options from the command line: 1 when it parsed, 0 when it did not.
    int ParseCommandLine(const CString& commandLine);
    // Clears the per-run state; the options, the status and the records stay.
    void Reset();
    // The per-object driver.
    void ProcessObject();

    // Logs a message at a level: kept as the last message, and appended to the run log when the run's
    // event level admits it. Callable from the main thread and from an SSH reader thread.
    void LogMessage(const char* message, int level);
    // Logs at the run's own event level, so the message is always admitted.
    void LogAtCurrentLevel(const char* message);
    // The result of a run that a stop signal ended, written from the stop thread: -2, the reason, the run log
    // so far with the reason at its end. Nothing when the run has written its result already.
    void ReportStop(const char* reason);

    // The main frame's view, which every run hands to its target-connection cache. Until the frame gives
    // one, the cache gets a view that cannot ask the user.
    void SetMainFrameView(Quorvelant::TargetAccess::IView& mainFrameView);
    // The interactive options dialog of a shell that has a screen. Without one, a run that needs the
    // dialog ends as its Cancel would.
    void SetInteractiveOptionsPrompt(InteractiveOptionsPrompt prompt) { optionsPrompt = std::move(prompt); }

    // Repository connection: two connections, the database detected, the settings recorded.
    bool ConnectODBCDW();
    // Release the repository, source and target connections; always true.
    bool DisconnectMetadata();
    bool DisconnectSource();
    bool DisconnectTarget();
    // Writes a repository parameter through the procedure "QvParameterWrite"; a failure is logged at level
    // 2 and does not change the run's status. Returns the result of the last statement call.
    SQLRETURN WriteParameter(const char* name, const char* value, const char* comment);

    // Connection look-ups of the run's object: each copies what the later steps need into the engine and
    // logs its own failure.
    bool LookUpSourceConnection();
    bool LookUpScriptConnection();
    bool LookUpTargetConnection();
    bool LookUpRetroSource();
    bool ApplyHostConnection(const structZmxConnection& connection);
    // The source connection of an extract, with the kind of its database; the target connection of a load.
    bool ConnectODBCSource();
    bool ConnectODBCTarget();
    // Reads exportInfo (its objKey set by the caller) and prepares it for the export road: its folders end in
    // a separator, its delimiters have their character codes expanded and its file and trigger names and
    // folders their repository parameters. False when the export cannot be read.
    bool LoadExportInfo(int objectKey);
    // The six work files of an export: control, audit, error, script, data and trigger file.
    void BuildExportFileNames(bool usePowerShell, CString& controlFile, CString& auditFile, CString& errorFile,
                              CString& scriptFile, CString& exportDataFile, CString& triggerFile) const;

    // The column lists of the run's object, from its column definitions in the repository.
    bool BuildColumnList(bool dateFormats);
    // The extract of extractSelect into the open data file: narrow, or UTF-8 / UTF-16 from wide columns.
    bool ExtractToFile();
    bool ExtractToFileWide();

    // Native loads of the data file by target kind; false after a failure, which ends the run (-2).
    bool LoadSqlServer();
    bool LoadOracle();
    bool LoadDb2();
    bool LoadNetezza();
    bool LoadTeradata();
    // Hands a Teradata load to a Unix host: the data file by ftp, the script and the command line through
    // the scheduler's work tables; true when the scheduler reported the task successful.
    bool RunFileTransferActions(const CString& script, const CString& command, const CString& controlFileName,
                                const CString& transferScriptPath);
    // One command line through the command interpreter: 0 or 1 (its exit code), -3 otherwise; logs what
    // went wrong.
    int RunLoadCommand(const char* command);
    // Runs the command line through the command interpreter; when it did not end with 0, logs the runner's
    // message, the command and a warning (exit code 1) or an error line, all at level 1.
    CommandResult RunLoggedCommand(const char* command);
    // One command line through the command interpreter, logged as RunLoadCommand does: the exit code as the
    // command gave it (FastLoad's 4, 8, 12 and 16 each say something else), -3 when it did not run at all.
    int RunUtilityCommand(const char* command);
    // The object's load actions after its load; false when they cannot be read. A failed action makes the
    // run a warning.
    bool RunLoadActions();
    // The Parallel Data Warehouse load by a batch script on this machine; sets status and error text.
    bool DoPdwWinLoad();
    // Host, user name and password put into "$HOST$", "$USERNAME$" and "$PASSWORD$", their values as written.
    static CString ExpandConnectionTokens(const CString& text, const CString& host, const CString& user,
                                          const CString& password);
    // The export's first three file actions, each through the shell with the connection's host, user name
    // and password in its environment; one line per action run goes into messages. False when an action
    // could not run or returned other than 0: the rest are not run.
    bool RunFileAction(const std::vector<CString>& actions, const CString& host, const CString& user,
                       const CString& password, std::vector<CString>& messages);
    // The Unix-form environment of a script run on a Unix host; false, logged, when a record is missing.
    bool PrepareUnixScriptEnvironment();
    // A process script's load and source groups, after its Unix environment; false, logged, when a record
    // is missing.
    bool AddTargetAndSourceVariables();
    // Appends the shell script of a file load on a Unix host to the script text; false when its source
    // connection or target cannot be read.
    bool WriteUnixLoadScript();
    // A psql run of a Greenplum export: the login is the export source's; scriptFile is filled per phase.
    struct PsqlInvocation
    {
        CString host;
        CString database;
        CString user;
        CString password;
        CString scriptFile;
    };
    // The export's one source table, as its qualified name; false when it has none or several.
    bool CheckExportSourceTable(int exportKey, CString& table);
    // The script header of a script export, the export's file names, DoPdwWinExport and the end of the road.
    void RunPdwWinExportRoad(const PsqlInvocation& login, const CString& port, const CString& sourceTable,
                             const std::vector<CString>& actions);
    // The SQL Server or Parallel Data Warehouse export by a batch script run on this machine: true when the
    // script was written, run and ended with exit code 0; false, logged, otherwise. The script's error file
    // goes to standard error after the result lines.
    bool DoPdwWinExport(const CString& server, const CString& port, const CString& database, const CString& user,
                        const CString& password, const CString& sourceTable, const CString& errorFile,
                        const CString& dataFile, const std::vector<CString>& actions);
    // The Greenplum export with the local psql: the data, then the trigger when one is wanted, then the file
    // actions.
    bool RunGreenplumExportLocally(const PsqlInvocation& login, const CString& sourceTable, const CString& controlFile,
                                   const CString& auditFile, const CString& errorFile, const CString& batchFile,
                                   const CString& dataFile, const CString& triggerFile,
                                   const std::vector<CString>& fileActions);
    // The Greenplum export on the Unix host of the script connection: psql runs there through the SSH session,
    // then the file actions; the audit and error files are copied into the local work folder.
    bool RunGreenplumExportOnHost(const PsqlInvocation& login, const CString& sourceTable, const CString& controlFile,
                                  const CString& auditFile, const CString& errorFile, const CString& commandScript,
                                  const CString& dataFile, const CString& triggerFile,
                                  const std::vector<CString>& fileActions);
    // The trigger phase: the trigger file's script and batch, then psql; its outcome is only logged.
    void WritePsqlBatchFile(const PsqlInvocation& login, const CString& sourceTable, const CString& controlFile,
                            const CString& auditFile, const CString& errorFile, const CString& batchFile);
    // Runs psql and judges its exit code, and that outputFile is there after it; error-file mode 1 rewrites
    // the error file always, 0 on failure only.
    bool EvaluateExportResult(const PsqlInvocation& psql, const CString& outputFile, const CString& auditFile,
                              const CString& errorFile, int errorFileMode);
    // Appends one line with the end-of-line marker; an empty line is left out.
    bool AppendScriptLine(const CString& line);
    // The SSH session of the run: started, waited for (within its deadlines; no client is left running),
    // and judged by the state it reached.
    bool SshCreatePipeAndConnect();
    bool SshWaitForLogon();
    bool SshCheckLogon();

protected:
    // Formats into messageBuffer and logs the result, under the log lock.
    void LogFormat(int level, const char* format, ...) __attribute__((format(printf, 3, 4)));
    // The failure step of every road: status -2, aborted, and the last message becomes the error text.
    void FailRun();
    // The result protocol on standard output: the status line, the completion line or the error text,
    // then the whole run log.
    void WriteResult(const CString& actionAsGiven);
    // The load group of a load table with its target (load may be null), the source group of its source
    // connection, and the export group of an export with its one source table and that table's connection.
    void AddLoadVariables(Quorvelant::ScriptEnvironment& environment, bool unixForm, const structZmxObject& owner,
                          const structZmxTarget& target, const structZmxLoadInfo* load);
    void AddSourceVariables(Quorvelant::ScriptEnvironment& environment, bool unixForm, const structZmxLoadInfo* load,
                            const structZmxConnection& source);
    void AddExportVariables(Quorvelant::ScriptEnvironment& environment, bool unixForm, const structZmxObject& exported,
                            const structZmxObject& source, const structZmxConnection& connection);

    IChildView& view;
    int32_t eventLevel = 9;
    // The cache's view: the main frame's, or one that cannot ask the user until the frame gives its own.
    std::unique_ptr<Quorvelant::TargetAccess::IView> defaultFrameView;
    Quorvelant::TargetAccess::IView* frameView = nullptr;
    // Made anew by every run; destroyed after every member declared below.
    std::unique_ptr<CZmxMetaCom> metaCom;
    std::unique_ptr<Quorvelant::TargetAccess::TargetOperations> targetOperations;
    CString productName;
    CString workFolder;
    // Guards the run log, the message buffers and resultWritten.
    std::mutex logLock;
    // The run's result protocol is on standard output: a stop adds none.
    bool resultWritten = false;
    CString captionText;
    CString metaDsn;
    CString metaUserName;
    CString metaPassword;
    Quorvelant::Architecture metaDsnArchitecture = Quorvelant::Architecture32;
    structZmxObject object;
    std::unique_ptr<structZmxColumnList> columnList;
    structZmxLoadInfo loadInfo;
    structZmxObject scriptObject;
    structZmxScriptInfo scriptInfo;
    CString metaSchema;
    CString objectName;
    CString action;
    CString metaDatabase;
    int32_t jobNumber = 0;
    int32_t taskNumber = 0;
    // 1 success, -1 warning, -2 failure (every failure step), -3 a script on a Unix host reported its load
    // utility's failure.
    int32_t status = 1;
    int32_t sequence = 0;
    int32_t runLogLength = 0;
    void*& environmentSlot;
    // Each environment before its connections, so that they are released first. The repository's
    // environment is published in environmentSlot while it is allocated.
    OdbcEnvironment metaEnvironment;
    OdbcConnection metaConnection1;
    OdbcConnection metaConnection2;
    structZmxExportInfo exportInfo;
    structZmxConnection exportSourceConnection;
    // Called at the end of every completed run; roads that need output after the result replace it.
    std::function<void()> onRunFinished;
    // Each step record below is a part that every run starts afresh (Reset) and a part that is kept from
    // run to run: connection handles, buffers made once, and what a look-up sets before it is read.
    // The source connection and what the extract reads through it.
    struct SourceRunState
    {
        FixedText<4003> sourceColumns;
        FixedText<4003> sourceSchema;
        FixedText<4003> fromTable;
        FixedText<4003> whereClause;
        FixedText<67> sourceDsn;
        FixedText<1027> sourceUser;
        FixedText<1027> sourcePassword;
        bool sourceIsSqlServer = false;
        bool sourceIsOracle = false;
        bool sourceIsDb2 = false;
        bool sourceIsTeradata = false;
        bool sourceIsProgress = false;
        bool sourceIsText = false;
        bool sourceIsOther = false;
        FixedText<4> sourceConnectionType;
        bool sourceOnUnixHost = false;
        Quorvelant::Architecture sourceDsnArchitecture = Quorvelant::Architecture32;
        bool sourceOnHadoop = false;
        // The data does not come from an ODBC extract of this program (source type "U", "H" or "W").
        bool noOdbcExtract = false;
    };
    struct SourceStep : SourceRunState
    {
        int32_t sourceConnectionKey = 0;
        structZmxConnection sourceConnectionRecord;
        OdbcEnvironment sourceEnvironment;
        OdbcConnection sourceConnection;
    };
    SourceStep sourceStep;
    // The target connection and what its native load needs.
    struct TargetRunState
    {
        FixedText<4003> nativeOptions;
        FixedText<4003> nativeOptionsUpper;
        Quorvelant::DatabaseType targetKind = Quorvelant::DatabaseLocal;
        int32_t targetKey = 0;
        FixedText<67> targetDsn;
        FixedText<1027> targetUser;
        FixedText<1027> targetPassword;
        Quorvelant::Architecture targetDsnArchitecture = Quorvelant::Architecture32;
    };
    struct TargetStep : TargetRunState
    {
        // Made for a Teradata target only.
        std::unique_ptr<char[]> teradataColumnDefinitions;
        std::unique_ptr<char[]> teradataFieldLayout;
        std::unique_ptr<char[]> teradataInsertValues;
        OdbcEnvironment targetEnvironment;
        OdbcConnection targetConnection;
    };
    TargetStep targetStep;
    // The script connection and, for a Unix host, its SSH login.
    struct UnixHostRunState
    {
        FixedText<72> hostName;
        FixedText<1027> hostUser;
        FixedText<1027> hostPassword;
        FixedText<4003> hostTelnetAttributes;
        FixedText<65> hostLoginPrompt;
        FixedText<65> hostPasswordPrompt;
        FixedText<65> hostCommandPrompt;
        FixedText<65> hostPreLoginAction;
        FixedText<65> hostPostLoginAction;
        // The SSH client's arguments: the command line's words with the login tokens replaced in each; the
        // password token stays unreplaced.
        std::vector<std::string> sshArguments;
        int32_t loginPromptLength = 0;
        int32_t passwordPromptLength = 0;
        int32_t commandPromptLength = 0;
        int32_t sshLogonState = SshNothingRecognised;
        FixedText<4> scriptConnectionType;
        bool scriptOnUnixHost = false;
        std::unique_ptr<UnixHostSession> session;
        bool sessionEndedInTime = true;
        bool sshWriteFailed = false;
        bool hostDataReceived = false;
        int64_t bytesReceived = 0;
    };
    struct UnixHostStep : UnixHostRunState
    {
        CString scriptShellLine;
        int32_t scriptConnectionKey = 0;
        // What a Greenplum export on the host runs there.
        UnixExportSettings exportSettings;
    };
    UnixHostStep hostStep;
    // The work folder and the files of a run.
    struct WorkFilesRunState
    {
        FixedText<1027> dataFileName;
        FixedText<1027> sqlFileName;
        FixedText<1027> workFilePattern;
        FixedText<1027> workDirectory;
        bool utf8DataFile = false;
        bool utf8NoBom = false;
        bool unicodeDataFile = false;
        FixedText<4> headerLine;
        FixedText<259> loadFileName;
        FixedText<1027> loadFilePath;
    };
    struct WorkFiles : WorkFilesRunState
    {
        DataFileWriter dataFile;
        // Held from the naming of the work files to the run's result: another run of the same names ends.
        Quorvelant::Platform::WorkFileLock runLock;
    };
    WorkFiles workFiles;
    // The column lists and SELECT of the extract and what it reported; all of it afresh in every run.
    struct ExtractStep
    {
        LimitedText<4194304> extractSelect;
        LimitedText<4194304> selectColumnList;
        FixedText<32768> loadColumnNames;
        FixedText<32768> loaderFieldList;
        FixedText<14> fileDelimiter;
        FixedText<4> transformInd;
        // Values longer than their fetch buffer in this run's extract, and the message of the first.
        int32_t truncatedValues = 0;
        FixedText<1024> truncationMessage;
    };
    ExtractStep extractStep;
    // The variables of a script run on a Unix host.
    Quorvelant::ScriptEnvironment scriptEnvironment;

private:
    void LogMessageLocked(const char* message, int level);
    // Allocates a connection on the environment and connects it, logging "<notice> <source> as user <user>"
    // before and "<failure>. <SQLSTATE>. <message>" after a failure, the message cut to messageBytes.
    bool OpenConnection(const OdbcEnvironment& environment, OdbcConnection& connection, const char* notice,
                        const char* dataSource, const char* user, const char* password,
                        Quorvelant::Architecture architecture, const char* failure, size_t messageBytes = 512);
    // The connection of that key for a look-up in that role ("Source", "Script"); logs why there is none.
    bool ReadConnection(int connectKey, const char* role, structZmxConnection& connection);
    // Sets the one flag of the source's kind; clears all seven without a kind.
    void SetSourceDatabase(std::optional<SourceDatabase> kind);
    // The extract of extractSelect over the source connection into the open data file.
    bool RunExtract(const ExtractFormat& format);
    // The failure step followed by the release of the repository connections: the one failure path of a
    // road; what else the road opened is released when the object is done (ReleaseRoad).
    void FailAndDisconnect();
    // Closes the data file and releases the source and target connections, whichever way the road ended.
    void ReleaseRoad();
    NativeLoadServices LoadServices();
    // The data file starts with the header row the load describes.
    bool DataFileHasHeaderRow() const;
    // The rows loaded and the run status from a native load's outcome; false when it failed.
    bool FinishNativeLoad(const NativeLoadOutcome& outcome);
    // The native load by target kind, the completion and the load actions.
    void RunNativeLoad();
    // The Teradata load's session defaults from the AMP count of the object's target; none when the object
    // or a connection of its target could not be had.
    std::optional<TeradataSessionDefaults> TeradataSessionDefaultsOfTarget(int32_t rows);
    // The per-object driver's steps up to the end of the object's road.
    void ProcessObjectRoad();
    // Steps of the per-object driver; each returns false after it has failed the run.
    // What an object of each type reads first: its script header, its export's connection, its retro source,
    // its load (and the script of a script load) or its process script.
    bool ReadHostScriptObject();
    bool ReadExportObject();
    bool ReadRetroCopyObject();
    bool ReadLoadTableObject();
    bool ReadLoadScriptObject();
    bool ReadProcessScriptObject();
    // The first step of an object of that type, and whether the object's columns are read after it.
    struct ObjectTypeStep
    {
        bool (CLoader::*read)();
        bool readColumns;
    };
    static ObjectTypeStep StepOfObjectType(int32_t objectType);
    // The script header of that key (by the name already in scriptInfo when the key is below 1) and the
    // text of the header read; each logs its failure with the reader's reason.
    bool ReadScriptHeader(int scriptKey);
    bool ReadScriptText();
    CString ReaderReason() const;
    bool ReadObjectColumns();
    bool PrepareConnections();
    // The road for the object, the action and the connections as they stand.
    RoadPlan PlanCurrentRoad() const;
    void RunLoadRoad();
    void RunExportRoad();
    bool PrepareLocalExtract();
    bool WriteDataFile();
    // Data file name from a pattern; false, with the run failed, when the object's name would leave the
    // work folder.
    bool BuildWorkFileNames();
    // Copies a repository text into an engine field; false, with a message naming the field, when it does
    // not fit.
    template <size_t N>
    bool CopyField(FixedText<N>& field, const CString& value, const char* what, const CString& owner);
    // Overwrites the connection passwords the run copied from the repository and the texts holding them.
    void WipeSecrets();
    // What runs killed before they could clean up left behind: password helpers and shared-memory names.
    static void RemoveLeftoversOfEndedRuns();
    // Where the interactive options dialog would ask for the run's values: true when it gave them.
    bool TakeOptionsFromDialog(const CString& commandLine);
    void CheckAction(const CString& actionAsGiven, const CString& commandLine);

    void AddMetadataVariables(Quorvelant::ScriptEnvironment& environment, const structZmxConnection& repository,
                              bool unixForm = true);
    // A work file of the export, created new (CreateWorkFile); false, logged, when it cannot be written.
    bool WriteExportWorkFile(const CString& path, const std::string& text);
    // Greenplum target of a load table: its login, and for a load-script run the loader's settings.
    void AddGreenplumVariables(const structZmxConnection& script, const structZmxTarget& target, bool loadScriptRun);
    void AddParameterVariables(Quorvelant::ScriptEnvironment& environment, const structZmxObject& owner,
                               bool unixForm = true);
    // The road of a script or file load on a Unix host, and of a source file read from one.
    bool RunUnixHostRoad(const RoadPlan& plan);

    // Why the last command line did not parse, for the message on standard error.
    CString commandLineError;
    InteractiveOptionsPrompt optionsPrompt;
};

template <size_t N>
bool CLoader::CopyField(FixedText<N>& field, const CString& value, const char* what, const CString& owner)
{
    if (!field.AssignWhole(value.GetString(), static_cast<size_t>(value.GetLength())))
    {
        LogFormat(2, "The %s of connection %s is longer than %d characters.", what, owner.GetString(),
                  static_cast<int>(N - 1));
        return false;
    }
    return true;
}
