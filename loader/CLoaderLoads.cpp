// The engine's native loads, load commands and load actions: each fills the input of its class from the run
// and turns the outcome into the run's state.
#include "loader/CLoader.h"

#include "loader/Db2Load.h"
#include "loader/LoadActions.h"
#include "loader/NetezzaLoad.h"
#include "loader/OracleLoad.h"
#include "loader/SqlServerLoad.h"
#include "metadata/CZmxMetaCom.h"
#include "metadata/LoadQueries.h"
#include "platform/TextConversion.h"
#include "rdbms/DatabaseType.h"
#include "rdbms/ObjectType.h"
#include "scripts/RunCommandInterpreter.h"

#include <cstring>
#include <vector>

namespace
{
// value is a reference, so a token must not outlive the string it names. In ExpandConnectionTokens
// these are the method's own parameters.
struct ConnectionToken
{
    const char* name;
    const CString& value;
};

// The names inside one delimited token replaced by their values, left to right, longer names first; a
// value is never searched again, so it arrives exactly as written.
CString ReplaceNames(const CString& inner, const std::vector<ConnectionToken>& tokens, bool& replaced)
{
    CString result;
    for (int at = 0; at < inner.GetLength();)
    {
        const ConnectionToken* match = nullptr;
        // Names are matched case-insensitively. When several names match at the same position, the
        // longest wins; between equal lengths, the earlier token stays. For example, "xHosty" with
        // host "h" gives "xhy".
        for (const ConnectionToken& token : tokens)
        {
            const int length = static_cast<int>(std::strlen(token.name));
            if (inner.Mid(at, length).CompareNoCase(token.name) == 0
                && (!match || length > static_cast<int>(std::strlen(match->name))))
            {
                match = &token;
            }
        }
        if (match)
        {
            result += match->value;
            at += static_cast<int>(std::strlen(match->name));
            replaced = true;
        }
        else
        {
            // Text that matches no name is copied one character at a time, so a name can still
            // start at the very next position.
            result += inner[at++];
        }
    }
    return result;
}
} // namespace

// The lambdas capture this, so the services must not outlive the loader. Load commands go through
// RunLoadCommand and messages through LogMessage.
NativeLoadServices CLoader::LoadServices()
{
    return NativeLoadServices{[this](const char* command) { return RunLoadCommand(command); },
                              [this](const char* message, int level) { LogMessage(message, level); }};
}

bool CLoader::DataFileHasHeaderRow() const
{
    // An ODBC extract writes no header row: skipping one would lose the first row of data. Only a data file
    // that came as a file (copied or produced on a host) can start with the header the load describes.
    return workFiles.headerLine.StartsWith("Y") && sourceStep.noOdbcExtract;
}

bool CLoader::FinishNativeLoad(const NativeLoadOutcome& outcome)
{
    // A reported row count is kept even when the load failed.
    if (outcome.rowsReported)
    {
        rowsLoaded = outcome.rowsLoaded;
    }
    if (!outcome.succeeded)
    {
        FailRun();
        return false;
    }
    // A warning lowers only a status of 1 to -1. Its text becomes errorText only if no error text
    // was set before.
    if (outcome.warning && status == 1)
    {
        status = -1;
    }
    if (outcome.warning && !outcome.warningText.IsEmpty())
    {
        std::lock_guard<std::mutex> lock(logLock);
        if (errorText.IsEmpty())
        {
            errorText.Assign(outcome.warningText.GetString());
        }
    }
    return true;
}

CommandResult CLoader::RunLoggedCommand(const char* command)
{
    // The interpreter and what it starts keep the run's lock: were this process killed, a restart would not
    // run beside the utility still going.
    const CommandResult result = RunCommandInterpreter(command, workFiles.runLock.Descriptor());
    // Any status other than 1 logs the interpreter's message and the command, then a warning for
    // -1 or an error for any other status, all at level 1.
    if (result.status != 1)
    {
        LogMessage(Quorvelant::Platform::WideToUtf8(result.message).c_str(), 1);
        LogMessage(command, 1);
        LogMessage(result.status == -1 ? "WARNING--> Load command executed with issues"
                                       : "ERROR--> Unable to create process to execute load command",
                   1);
    }
    return result;
}

int CLoader::RunLoadCommand(const char* command)
{
    const CommandResult result = RunLoggedCommand(command);
    // Statuses 1 and -1 pass the process's exit code through; any other status yields -3.
    if (result.status != 1 && result.status != -1)
    {
        return -3;
    }
    return static_cast<int>(result.exitCode);
}

// Unlike RunLoadCommand, this passes the exit code through for every status except -3 with an exit
// code of 0.
int CLoader::RunUtilityCommand(const char* command)
{
    const CommandResult result = RunLoggedCommand(command);
    // An exit code of 0 with a failed status: the command never ran.
    if (result.status == -3 && result.exitCode == 0)
    {
        return -3;
    }
    return static_cast<int>(result.exitCode);
}

// Replaces connection names found between pairs of dollar signs. For "a$HOST$b" with host "h":
// open is 1 and close is 6, so "HOST" is replaced, giving "ah"; no further "$" is found, so the
// rest "b" is appended, giving "ahb". A final unpaired "$" stays as plain text.
CString CLoader::ExpandConnectionTokens(const CString& text, const CString& host, const CString& user,
                                        const CString& password)
{
    const std::vector<ConnectionToken> tokens = {{"HOST", host}, {"USERNAME", user}, {"PASSWORD", password}};
    CString result;
    int at = 0;
    while (at < text.GetLength())
    {
        const int open = text.Find('$', at);
        const int close = open < 0 ? -1 : text.Find('$', open + 1);
        if (close < 0)
        {
            break;
        }
        // For "$$HOST$": open is 0 and close is 1, so nothing is written and at becomes 1. The
        // pair at 1 and 6 then yields the host.
        if (close == open + 1)
        {
            // "$$" holds no token; the second "$" may open one.
            result += text.Mid(at, close - at);
            at = close;
            continue;
        }
        bool replaced = false;
        const CString inner = ReplaceNames(text.Mid(open + 1, close - open - 1), tokens, replaced);
        result += text.Mid(at, open - at);
        // A pair holding no known name is kept with both signs, so "$X$" stays "$X$". Scanning
        // resumes after the closing sign.
        result += replaced ? inner : text.Mid(open, close - open + 1);
        at = close + 1;
    }
    return result + text.Mid(at);
}

bool CLoader::LoadSqlServer()
{
    SqlServerLoadInput input;
    // The inputs hold c_str pointers into the loader's own strings. These stay valid only while
    // those members are left unchanged during Run.
    input.workDirectory = workFiles.workDirectory.c_str();
    input.jobNumber = jobNumber;
    input.taskNumber = taskNumber;
    input.sequence = sequence;
    input.objectName = objectName;
    input.qualifiedName = object.qualifiedName;
    input.dataFileName = workFiles.dataFileName.c_str();
    input.fileDelimiter = extractStep.fileDelimiter.c_str();
    input.loadOptions = loadOptions.c_str();
    input.utf8DataFile = workFiles.utf8DataFile;
    input.unicodeDataFile = workFiles.unicodeDataFile;
    input.headerRow = DataFileHasHeaderRow();
    input.maxErrors = loadInfo.maxErrors;
    input.targetUser = targetStep.targetUser.c_str();
    input.targetPassword = targetStep.targetPassword.c_str();
    input.targetConnection = targetStep.targetConnection.Handle();
    return FinishNativeLoad(SqlServerLoad(input, LoadServices()).Run());
}

bool CLoader::LoadOracle()
{
    OracleLoadInput input;
    input.workDirectory = workFiles.workDirectory.c_str();
    input.jobNumber = jobNumber;
    input.taskNumber = taskNumber;
    input.sequence = sequence;
    input.objectName = objectName;
    input.schemaQualifiedName = object.schemaQualifiedName;
    input.dataFileName = workFiles.dataFileName.c_str();
    input.fileDelimiter = extractStep.fileDelimiter.c_str();
    input.nativeOptions = targetStep.nativeOptions.c_str();
    input.utf8DataFile = workFiles.utf8DataFile;
    input.unicodeDataFile = workFiles.unicodeDataFile;
    input.headerRow = DataFileHasHeaderRow();
    input.loaderFieldList = extractStep.loaderFieldList.c_str();
    input.targetUser = targetStep.targetUser.c_str();
    input.targetPassword = targetStep.targetPassword.c_str();
    input.connectIdentifier = metaDatabase;
    return FinishNativeLoad(OracleLoad(input, LoadServices()).Run());
}

// Only the Db2 load reads load info from the metadata first. A missing object is logged and
// returns false without FinishNativeLoad, so the failure reaches RunNativeLoad's failure path
// without FailRun.
bool CLoader::LoadDb2()
{
    structZmxLoadInfo load;
    load.objKey = object.objKey;
    if (!metaCom->GetLoadInfo(load))
    {
        LogFormat(2, "Load object not found. %s", metaCom->errorText.GetString());
        return false;
    }
    Db2LoadInput input;
    input.workDirectory = workFiles.workDirectory.c_str();
    input.objectName = objectName;
    input.sequence = sequence;
    input.objectSchema = objectSchema.c_str();
    input.dataFileName = workFiles.dataFileName.c_str();
    input.fileDelimiter = extractStep.fileDelimiter.c_str();
    input.loadStatement = loadStatement.c_str();
    input.transformInd = extractStep.transformInd.c_str();
    input.loadColumnNames = extractStep.loadColumnNames.c_str();
    input.loaderFieldList = extractStep.loaderFieldList.c_str();
    input.sourceIsSqlServer = sourceStep.sourceIsSqlServer;
    input.sourceIsOracle = sourceStep.sourceIsOracle;
    input.modifier = load.modifier;
    input.databaseName = metaDatabase;
    input.targetUser = targetStep.targetUser.c_str();
    input.targetPassword = targetStep.targetPassword.c_str();
    return FinishNativeLoad(Db2Load(input, LoadServices()).Run());
}

bool CLoader::LoadNetezza()
{
    NetezzaLoadInput input;
    input.workDirectory = workFiles.workDirectory.c_str();
    input.qualifiedName = object.qualifiedName;
    input.dataFileName = workFiles.dataFileName.c_str();
    input.fileDelimiter = extractStep.fileDelimiter.c_str();
    input.nativeOptions = targetStep.nativeOptions.c_str();
    input.nativeOptionsUpper = targetStep.nativeOptionsUpper.c_str();
    input.extractSelect = extractStep.extractSelect.c_str();
    input.rowsRead = rowsRead;
    input.targetConnection = targetStep.targetConnection.Handle();
    return FinishNativeLoad(NetezzaLoad(input, LoadServices()).Run());
}

// Reads the after-load actions through the first metadata connection. A failed read returns false
// and leaves status alone. A positive result from RunAll lowers status to -1 but still returns
// true.
bool CLoader::RunLoadActions()
{
    LoadActionFiles files;
    files.dataFileName = workFiles.dataFileName.c_str();
    files.workFilePattern = workFiles.workFilePattern.c_str();
    files.sequence = sequence;
    LoadActions actions(files, [this](const char* message, int level) { LogMessage(message, level); });
    const CString statement = BuildAfterLoadActionsQuery(metaSchema, objectKeyText.c_str(),
                                                         targetStep.targetKind == Quorvelant::DatabaseTeradata);
    if (!actions.Read(metaConnection1.Handle(), statement.GetString()))
    {
        return false;
    }
    if (actions.RunAll() > 0)
    {
        status = -1;
    }
    return true;
}

// Dispatches on the target kind. An unknown kind is logged and ends the run through the failure
// path.
void CLoader::RunNativeLoad()
{
    using namespace Quorvelant;
    bool loaded = false;
    switch (targetStep.targetKind)
    {
    case DatabaseSqlServer: loaded = LoadSqlServer(); break;
    case DatabaseDb2: loaded = LoadDb2(); break;
    case DatabaseOracle: loaded = LoadOracle(); break;
    case DatabaseNetezza: loaded = LoadNetezza(); break;
    case DatabaseTeradata: loaded = LoadTeradata(); break;
    default: LogMessage("Invalid Target database type", 1); break;
    }
    if (!loaded)
    {
        // Whatever the load left (a utility's -3 included), the run ends through the failure step: -2.
        FailAndDisconnect();
        return;
    }
    // On success the target is disconnected before the load actions run, and the metadata
    // connection is closed last.
    DisconnectTarget();
    LogFormat(3, "Load completed. %d rows read, %lld rows loaded", rowsRead, static_cast<long long>(rowsLoaded));
    // Load actions run only for objects other than ObjectRetroCopy and never for Teradata targets.
    // For Db2 they run always; for other kinds, only when targetKey is positive.
    if (object.objType != ObjectRetroCopy && targetStep.targetKind != DatabaseTeradata
        && (targetStep.targetKind == DatabaseDb2 || targetStep.targetKey > 0))
    {
        // The result is ignored: a failed read of the actions does not fail a completed load.
        RunLoadActions();
    }
    DisconnectMetadata();
}
