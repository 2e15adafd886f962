// The Teradata load: its parameters, routine and session counts, the local run of FastLoad or MultiLoad, and
// the hand-off of the load to a Unix host.
#include "loader/CLoader.h"

#include "loader/CFastloadMinMaxSessionOptions.h"
#include "loader/OdbcStatement.h"
#include "loader/TargetOperations.h"
#include "loader/TeradataFileTransfer.h"
#include "loader/TeradataLoad.h"
#include "metadata/CZmxMetaCom.h"
#include "metadata/OptionText.h"
#include "metadata/TeradataQueries.h"

#include <sqlext.h>

#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <cstring>

namespace
{
// How long a load handed to a Unix host may take before the run stops waiting for it:
// YVD_UNIX_LOAD_TIMEOUT seconds when that is a positive whole number, else a day.
std::chrono::seconds UnixLoadDeadline()
{
    const char* text = std::getenv("YVD_UNIX_LOAD_TIMEOUT");
    if (text && *text)
    {
        char* end = nullptr;
        const long long seconds = std::strtoll(text, &end, 10);
        if (*end == '\0' && seconds > 0)
        {
            return std::chrono::seconds(seconds);
        }
    }
    return std::chrono::hours(24);
}

constexpr std::chrono::milliseconds UnixLoadPollInterval{30000};

void Wipe(CString& text)
{
    std::fill(text.str().begin(), text.str().end(), '\0');
    text.Empty();
}
} // namespace

bool CLoader::LoadTeradata()
{
    const bool writeParameters = std::strstr(loadOptions.c_str(), "NOPARAMWRITE;") == nullptr;
    if (writeParameters)
    {
        // Their results are only logged: the load goes on without them.
        CString sequenceText;
        sequenceText.Format("%d", sequence);
        WriteParameter((CString(objectShortName.c_str()) + "_10").GetString(), workFiles.dataFileName.c_str(),
                       "Native Load");
        WriteParameter((CString(objectShortName.c_str()) + "_11").GetString(), sequenceText.GetString(), "Native Load");
    }

    const CString options(loadOptions.c_str());
    CString routine;
    CString minSessions;
    CString maxSessions;
    ReadFixedWidthOption(options, "ROUTINE=", 4, routine, true);
    ReadFixedWidthOption(options, "MINSESSION=", 4, minSessions, true);
    ReadFixedWidthOption(options, "MAXSESSION=", 4, maxSessions, true);

    if (routine.IsEmpty())
    {
        OdbcStatement statement(metaConnection1.Handle());
        std::optional<OdbcFailure> failure = statement.AllocationFailure();
        char text[4001] = {};
        SQLLEN indicator = 0;
        if (!failure)
        {
            failure = statement.BindCol(1, SQL_C_CHAR, text, sizeof text, &indicator);
        }
        if (!failure)
        {
            failure = statement.ExecDirect(BuildDefaultLoaderRoutineQuery(metaSchema).GetString());
        }
        CString repositoryDefault;
        while (!failure && statement.Fetch(failure))
        {
            repositoryDefault = indicator == SQL_NULL_DATA ? CString() : CString(text);
        }
        if (failure)
        {
            LogFormat(2, "Attempt to get default loader has failed. %s. %s", failure->error.state,
                      failure->error.message);
            return false;
        }
        if (repositoryDefault == "MultiLoad" || repositoryDefault == "FastLoad")
        {
            routine = repositoryDefault;
            LogFormat(2, "Loader routine is not set on the table. Defaulting to repository default: %s",
                      routine.GetString());
        }
        else
        {
            routine = "FastLoad";
            LogFormat(2, "Loader routine is not set on the table. Defaulting to: %s", routine.GetString());
        }
    }

    structZmxObject current;
    current.objKey = std::atoi(objectKeyText.c_str());
    if (metaCom->FindObject(current, false, false) != Found)
    {
        return false;
    }
    int slot = 0;
    SQLHENV environment = SQL_NULL_HENV;
    SQLHDBC connection = SQL_NULL_HDBC;
    SQLHSTMT statement = SQL_NULL_HSTMT;
    if (!targetOperations->GetConnection(current.connectKey, slot, environment, connection, statement))
    {
        return false;
    }
    CString ampFailure;
    CString ampStatement;
    Quorvelant::Teradata::CFastloadMinMaxSessionOptions sessions(connection, environment, statement, ampFailure,
                                                                 ampStatement, rowsRead);
    targetOperations->ReleaseConnection(slot);
    if (!ampFailure.IsEmpty())
    {
        LogFormat(2, "%s", ampFailure.GetString());
    }
    if (minSessions.IsEmpty())
    {
        sessions.GetMinSessions(minSessions);
        LogMessage("Minimum Sessions is not set on the table. Defaulting to 1 session.", 2);
    }
    if (maxSessions.IsEmpty())
    {
        if (!sessions.GetMaxSessions(maxSessions))
        {
            maxSessions.Empty();
        }
        LogFormat(2, "Maximum Sessions is not set on the table. Defaulting to %s sessions.", maxSessions.GetString());
    }

    bool unixLoad = false;
    {
        OdbcStatement count(metaConnection1.Handle());
        std::optional<OdbcFailure> failure = count.AllocationFailure();
        char text[4] = {};
        SQLLEN indicator = 0;
        if (!failure)
        {
            failure = count.BindCol(1, SQL_C_CHAR, text, sizeof text, &indicator);
        }
        if (!failure)
        {
            failure = count.ExecDirect(BuildUnixLoadCountQuery(metaSchema, objectKeyText.c_str()).GetString());
            if (failure)
            {
                LogFormat(2, "Attempt to count unixload load actions has failed. %s. %s", failure->error.state,
                          failure->error.message);
                return false;
            }
        }
        while (!failure && count.Fetch(failure))
        {
            unixLoad = unixLoad || (indicator != SQL_NULL_DATA && std::atoi(text) >= 1);
        }
        if (failure)
        {
            LogFormat(2, "Attempt to read count of unixload load actions has failed. %s. %s", failure->error.state,
                      failure->error.message);
            return false;
        }
    }

    TeradataLoadInput input;
    TeradataScriptInput& scripts = input.scripts;
    scripts.tempDatabase = objectTempDatabase.c_str();
    scripts.shortName = objectShortName.c_str();
    scripts.database = object.database;
    scripts.objectName = objectName;
    scripts.dataFileName = workFiles.dataFileName.c_str();
    scripts.fileDelimiter = extractStep.fileDelimiter.c_str();
    scripts.headerRow = DataFileHasHeaderRow();
    const auto list = [](const std::unique_ptr<char[]>& buffer) { return CString(buffer ? buffer.get() : ""); };
    scripts.columnDefinitions = list(targetStep.teradataColumnDefinitions);
    scripts.fieldLayout = list(targetStep.teradataFieldLayout);
    scripts.insertValues = list(targetStep.teradataInsertValues);
    scripts.loaderFieldList = extractStep.loaderFieldList.c_str();
    scripts.logonId = metaDatabase;
    scripts.targetUser = targetStep.targetUser.c_str();
    scripts.utf8DataFile = workFiles.utf8DataFile;
    scripts.minSessions = minSessions;
    scripts.maxSessions = maxSessions;
    input.workDirectory = workFiles.workDirectory.c_str();
    input.objectName = objectName;
    input.sequence = sequence;
    input.rowsRead = rowsRead;

    if (routine.CompareNoCase("MultiLoad") == 0)
    {
        input.multiLoad = true;
    }
    else if (routine.CompareNoCase("FastLoad") != 0)
    {
        LogMessage("Incorrect Load Routine.", 2);
        return false;
    }

    const auto runUtility = [this](const char* command) { return RunUtilityCommand(command); };

    if (!unixLoad)
    {
        input.targetPassword = targetStep.targetPassword.c_str();
        TeradataLoad load(input, LoadServices(), runUtility);
        const NativeLoadOutcome outcome = load.RunLocal();
        Wipe(input.targetPassword);
        return FinishNativeLoad(outcome);
    }

    const CString refused = TeradataLoadScripts::RefusedText(scripts, "load table " + objectName);
    if (!refused.IsEmpty())
    {
        LogMessage(refused.GetString(), 2);
        return false;
    }
    TeradataLoad load(input, LoadServices(), runUtility);
    const CString script = TeradataLoadScripts::WithDataDirectoryToken(
        input.multiLoad ? TeradataLoadScripts::MultiLoadScript(scripts, true)
                        : TeradataLoadScripts::FastLoadScript(scripts, true),
        scripts.dataFileName);
    const CString command = TeradataLoadScripts::UnixCommandLine(scripts, input.multiLoad, load.ControlFile(),
                                                                 load.AuditFile(), load.ErrorFile());
    LogMessage("Pushing load to UNIX", 2);
    // The host runs the load and keeps its output: the transfer's result is the load's.
    const bool loaded = RunFileTransferActions(script, command, TeradataLoadScripts::FileNameOf(load.ControlFile()),
                                               load.TransferFile());
    if (loaded)
    {
        status = 1;
        LogMessage("Load Completed Normally", 2);
    }
    else
    {
        status = -3;
        LogMessage("UNIX Load Failed", 2);
    }
    LogMessage("Return from UNIX", 2);
    return loaded;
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
        if (action.connectKey != 0 && action.connectKey != previousKey)
        {
            Wipe(host.password);
            host = TransferHost();
            structZmxConnection connection;
            connection.connectKey = action.connectKey;
            if (metaCom->GetConnectionInfo(connection, true))
            {
                host = TransferHost{connection.hostId, connection.logins.plainExtractUser,
                                    connection.logins.plainExtractPassword, connection.workDir};
            }
            Wipe(connection.logins.plainExtractPassword);
            previousKey = action.connectKey;
        }
        action.host = host;
    }
    Wipe(host.password);
    const CString refused =
        TeradataFileTransfer::RefusedTransferText(actions, CString(workFiles.dataFileName.c_str()), objectName);
    if (!refused.IsEmpty())
    {
        for (TransferAction& action : actions)
        {
            Wipe(action.host.password);
        }
        LogMessage(refused.GetString(), 2);
        return false;
    }
    CString transferScript = TeradataFileTransfer::TransferScript(actions, CString(workFiles.dataFileName.c_str()));
    for (TransferAction& action : actions)
    {
        Wipe(action.host.password);
    }
    const bool sent =
        transfer.SendDataFile(transferScriptPath, transferScript, CString(workFiles.dataFileName.c_str()));
    Wipe(transferScript);
    if (!sent)
    {
        return false;
    }
    const WorkTaskKeys keys{taskNumber, jobNumber, sequence};
    if (!transfer.QueueTask(keys, objectName, script, command, controlFileName))
    {
        transfer.RemoveTask(keys);
        return false;
    }
    const bool finished = transfer.AwaitTask(keys, objectName, UnixLoadPollInterval, UnixLoadDeadline());
    // The task's rows are this run's: none stays behind to be read by a later run.
    const bool removed = transfer.RemoveTask(keys);
    return finished && removed;
}
