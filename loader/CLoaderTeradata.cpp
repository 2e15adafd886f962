// The Teradata load's input and engine services, and the hand-off of the load to a Unix host.
#include "loader/CLoader.h"

#include "loader/CFastloadMinMaxSessionOptions.h"
#include "loader/TargetOperations.h"
#include "loader/TeradataFileTransfer.h"
#include "loader/TeradataLoad.h"
#include "metadata/CZmxMetaCom.h"

#include <algorithm>
#include <chrono>
#include <cstdlib>

namespace
{
// How long a load handed to a Unix host may take before the run stops waiting for it:
// YVD_UNIX_LOAD_TIMEOUT seconds when that is a positive whole number, else a day.
std::chrono::seconds UnixLoadDeadline()
{
    // An unset or empty variable skips the parse and gives the 24-hour default.
    const char* text = std::getenv("YVD_UNIX_LOAD_TIMEOUT");
    if (text && *text)
    {
        char* end = nullptr;
        const long long seconds = std::strtoll(text, &end, 10);
        // strtoll must use up the whole text and give more than zero: "3600" waits an hour, while
        // "90s" (parse stops at 's'), "0" or "-5" fall through to the day.
        if (*end == '\0' && seconds > 0)
        {
            return std::chrono::seconds(seconds);
        }
    }
    return std::chrono::hours(24);
}

// Handed to AwaitTask with the deadline as its poll interval, 30 seconds.
constexpr std::chrono::milliseconds UnixLoadPollInterval{30000};

void Wipe(CString& text)
{
    // Each character is overwritten with a zero byte before Empty, so the secret's characters are
    // not left in the text's buffer.
    std::fill(text.str().begin(), text.str().end(), '\0');
    text.Empty();
}
} // namespace

bool CLoader::LoadTeradata()
{
    TeradataLoadInput input;
    TeradataScriptInput& scripts = input.scripts;
    scripts.tempDatabase = objectTempDatabase.c_str();
    scripts.shortName = objectShortName.c_str();
    scripts.database = object.database;
    scripts.objectName = objectName;
    scripts.dataFileName = workFiles.dataFileName.c_str();
    scripts.fileDelimiter = extractStep.fileDelimiter.c_str();
    scripts.headerRow = DataFileHasHeaderRow();
    // A null buffer yields an empty list, so an absent column layout never reaches CString as a
    // null pointer.
    const auto list = [](const std::unique_ptr<char[]>& buffer) { return CString(buffer ? buffer.get() : ""); };
    scripts.columnDefinitions = list(targetStep.teradataColumnDefinitions);
    scripts.fieldLayout = list(targetStep.teradataFieldLayout);
    scripts.insertValues = list(targetStep.teradataInsertValues);
    scripts.loaderFieldList = extractStep.loaderFieldList.c_str();
    scripts.logonId = metaDatabase;
    scripts.targetUser = targetStep.targetUser.c_str();
    scripts.utf8DataFile = workFiles.utf8DataFile;
    input.workDirectory = workFiles.workDirectory.c_str();
    input.objectName = objectName;
    input.sequence = sequence;
    input.rowsRead = rowsRead;
    input.targetPassword = targetStep.targetPassword.c_str();
    input.loadOptions = loadOptions.c_str();
    input.repositoryConnection = metaConnection1.Handle();
    input.metaSchema = metaSchema;
    input.objectKeyText = objectKeyText.c_str();

    TeradataLoadServices engine;
    // Each parameter the load writes is recorded with the group text "Native Load".
    engine.writeParameter = [this](const CString& name, const CString& value) {
        WriteParameter(name.GetString(), value.GetString(), "Native Load");
    };
    engine.sessionDefaults = [this](int32_t rows) { return TeradataSessionDefaultsOfTarget(rows); };
    // Why a hand-off failed: the lines that close the hand-off come after it, but it stays the run's message.
    std::string handOffFailure;
    engine.handToUnixHost = [this, &handOffFailure](const CString& script, const CString& command,
                                                    const CString& controlFileName, const CString& transferScriptPath) {
        // On a failed transfer the current lastMessage is copied under logLock, the lock every
        // access to lastMessage here takes.
        const bool handed = RunFileTransferActions(script, command, controlFileName, transferScriptPath);
        if (!handed)
        {
            std::lock_guard<std::mutex> lock(logLock);
            handOffFailure = lastMessage.c_str();
        }
        return handed;
    };
    // Utility commands of the load run through RunUtilityCommand; the engine services are moved
    // into the load.
    TeradataLoad load(
        input, LoadServices(), [this](const char* command) { return RunUtilityCommand(command); }, std::move(engine));
    // The password in input is overwritten once the load has been constructed from it, before the
    // load runs.
    Wipe(input.targetPassword);
    const TeradataLoadOutcome outcome = load.Run();
    // A load that stayed local finishes through FinishNativeLoad, which gives the result.
    if (!outcome.handedToHost)
    {
        return FinishNativeLoad(outcome.load);
    }
    // A failed hand-off ends the run through the failure step (-2).
    if (outcome.load.succeeded)
    {
        // A successful hand-off sets status to 1 here, as FinishNativeLoad is not called on this
        // path.
        status = 1;
    }
    else if (!handOffFailure.empty())
    {
        // The saved failure text replaces whatever the closing lines logged, under the same
        // logLock.
        std::lock_guard<std::mutex> lock(logLock);
        lastMessage.Assign(handOffFailure.c_str());
    }
    return outcome.load.succeeded;
}

std::optional<TeradataSessionDefaults> CLoader::TeradataSessionDefaultsOfTarget(int32_t rows)
{
    structZmxObject current;
    // A key text that is not a number gives 0 from atoi, and FindObject then decides.
    current.objKey = std::atoi(objectKeyText.c_str());
    if (metaCom->FindObject(current, false, false) != Found)
    {
        // No object, or below no connection, gives no defaults at all rather than a failure text.
        return std::nullopt;
    }
    int slot = 0;
    SQLHENV environment = SQL_NULL_HENV;
    SQLHDBC connection = SQL_NULL_HDBC;
    SQLHSTMT statement = SQL_NULL_HSTMT;
    if (!targetOperations->GetConnection(current.connectKey, slot, environment, connection, statement))
    {
        return std::nullopt;
    }
    TeradataSessionDefaults defaults;
    CString ampStatement;
    // The options object gets the open handles and the row count; its failure text goes straight
    // into defaults.failure.
    Quorvelant::Teradata::CFastloadMinMaxSessionOptions sessions(connection, environment, statement, defaults.failure,
                                                                 ampStatement, rows);
    // The slot is returned before the minimum and maximum are read from the options object.
    targetOperations->ReleaseConnection(slot);
    sessions.GetMinSessions(defaults.minimum);
    sessions.GetMaxSessions(defaults.maximum);
    return defaults;
}

bool CLoader::RunFileTransferActions(const CString& script, const CString& command, const CString& controlFileName,
                                     const CString& transferScriptPath)
{
    TeradataFileTransfer transfer(
        metaConnection1.Handle(), metaSchema, statementTerminator,
        [this](const char* message, int level) { LogMessage(message, level); },
        [this](const char* commandLine) { return RunLoadCommand(commandLine); });
    std::vector<TransferAction> actions;
    if (!transfer.ReadActions(objectKeyText.c_str(), actions))
    {
        return false;
    }
    int32_t previousKey = 0;
    TransferHost host;
    for (TransferAction& action : actions)
    {
        // Details are looked up only when the key changes: for keys 5, 5, 0, 7 the first two share
        // one lookup, the 0 reuses host 5, and 7 looks up anew. A failed lookup leaves an empty
        // host.
        if (action.connectKey != 0 && action.connectKey != previousKey)
        {
            // The previous host's password is cleared before the host value is replaced.
            Wipe(host.password);
            host = TransferHost();
            structZmxConnection connection;
            connection.connectKey = action.connectKey;
            if (metaCom->GetConnectionInfo(connection, true))
            {
                host = TransferHost{connection.hostId, connection.logins.plainExtractUser,
                                    connection.logins.plainExtractPassword, connection.workDir};
            }
            // The connection's own copy of the password is cleared whether or not the lookup
            // succeeded.
            Wipe(connection.logins.plainExtractPassword);
            previousKey = action.connectKey;
        }
        action.host = host;
    }
    // Each action now carries its own host copy; the loop's copy is cleared.
    Wipe(host.password);
    const CString refused =
        TeradataFileTransfer::RefusedTransferText(actions, CString(workFiles.dataFileName.c_str()), objectName);
    // A refusal clears every action's password before the text is logged at level 2.
    if (!refused.IsEmpty())
    {
        for (TransferAction& action : actions)
        {
            Wipe(action.host.password);
        }
        LogMessage(refused.GetString(), 2);
        return false;
    }
    // The script is built while the actions still hold their passwords, which are cleared right
    // after.
    CString transferScript = TeradataFileTransfer::TransferScript(actions, CString(workFiles.dataFileName.c_str()));
    for (TransferAction& action : actions)
    {
        Wipe(action.host.password);
    }
    const bool sent =
        transfer.SendDataFile(transferScriptPath, transferScript, CString(workFiles.dataFileName.c_str()));
    // Cleared whether or not the send succeeded.
    Wipe(transferScript);
    if (!sent)
    {
        return false;
    }
    const WorkTaskKeys keys{taskNumber, jobNumber, sequence};
    // A queue failure still removes the task rows of these keys before giving up.
    if (!transfer.QueueTask(keys, objectName, script, command, controlFileName))
    {
        transfer.RemoveTask(keys);
        return false;
    }
    const bool finished = transfer.AwaitTask(keys, objectName, UnixLoadPollInterval, UnixLoadDeadline());
    // The task's rows are this run's: none stays behind to be read by a later run.
    const bool removed = transfer.RemoveTask(keys);
    // The task is removed even after a timeout or failed wait; the hand-off succeeds only when the
    // wait finished and the removal worked.
    return finished && removed;
}
