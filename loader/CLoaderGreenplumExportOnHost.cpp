// The Greenplum export on a Unix host: the psql scripts are written and run there through the SSH session.
#include "loader/CLoader.h"

#include "loader/FileActionCommand.h"
#include "loader/PsqlExportTexts.h"

// Builds the host run's steps: the data step first, then an optional trigger step. It then
// connects through SSH, and the session carries the steps out. Back come the results, audit text
// and error text. This method writes local copies of the texts and judges the run on the data step
// alone.
bool CLoader::RunGreenplumExportOnHost(const PsqlInvocation& login, const CString& sourceTable,
                                       const CString& controlFile, const CString& auditFile, const CString& errorFile,
                                       const CString& commandScript, const CString& dataFile,
                                       const CString& triggerFile, const std::vector<CString>& fileActions)
{
    const CString refused = RefusedPsqlExportText(
        exportInfo, object.name, {sourceTable, dataFile, triggerFile, login.host, login.database, login.user});
    if (!refused.IsEmpty())
    {
        LogMessage(refused.GetString(), 2);
        return false;
    }
    UnixExportSettings& exported = hostStep.exportSettings;
    // The settings are reset so that no step or file action left from an earlier run is sent
    // again.
    exported = UnixExportSettings();
    const bool trigger = !exportInfo.triggerName.IsEmpty() && !exportInfo.triggerParam1.IsEmpty();
    CString script;
    CString command;
    BuildPsqlExportSql(script, exportInfo, sourceTable, dataFile);
    BuildPsqlCommand(command, controlFile, login.host, login.database, login.user, true);
    // The third value is true only on the last step pushed. That is the data step when there is no
    // trigger, and otherwise the trigger step.
    exported.steps.push_back({script.str(), command.str(), !trigger, dataFile.str()});
    if (trigger)
    {
        // triggerName is overwritten with the trigger file's path before BuildPsqlTriggerSql reads
        // exportInfo.
        exportInfo.triggerName = triggerFile;
        CString triggerScript;
        CString triggerCommand;
        BuildPsqlTriggerSql(triggerScript, triggerCommand, exportInfo, sourceTable, login.host, login.database,
                            login.user, controlFile, true);
        exported.steps.push_back({triggerScript.str(), triggerCommand.str(), true, triggerFile.str()});
    }
    exported.sqlFile = controlFile.str();
    exported.commandScript = commandScript.str();
    exported.auditFile = auditFile.str();
    exported.errorFile = errorFile.str();
    exported.host = login.host.str();
    exported.user = login.user.str();
    exported.password = login.password.str();
    // Only the first three actions count, as in RunFileAction. Each keeps its 1-based slot, so
    // empty slots leave gaps: the actions "a", "" and "c" are sent as slots 1 and 3.
    for (size_t position = 0; position < 3 && position < fileActions.size(); ++position)
    {
        if (!fileActions[position].IsEmpty())
        {
            exported.fileActions.emplace_back(static_cast<int>(position + 1),
                                              FileActionCommand::Build(fileActions[position], sequence).str());
        }
    }

    const bool connected = SshCreatePipeAndConnect();
    // The password is cleared once the connection attempt ends, whether it connected or not.
    exported.password.clear();
    if (!connected)
    {
        return false;
    }
    // A failed wait is only logged; SshCheckLogon decides whether the run goes on.
    if (!SshWaitForLogon())
    {
        LogMessage("ERROR: Connection to host terminated abnormally.", 2);
    }
    if (!SshCheckLogon())
    {
        return false;
    }
    // The local copies: the work folder and the name of the file on the host.
    const UnixHostSession& session = *hostStep.session;
    CString folder = workFolder;
    if (!folder.IsEmpty() && folder.Right(1) != "/")
    {
        folder += "/";
    }
    // A copy refused at its name (a link, another user's file) fails the run; its refusal is the message.
    CString refusal;
    // Each copy goes into the work folder under the last component of the host path, so
    // "/tmp/x/audit.txt" becomes folder + "audit.txt". Only the first refusal is kept, read from
    // lastMessage under logLock.
    const auto localCopy = [&](const CString& remote, const std::string& text) {
        const int slash = remote.ReverseFind('/');
        if (!WriteExportWorkFile(folder + (slash < 0 ? remote : remote.Mid(slash + 1)), text) && refusal.IsEmpty())
        {
            std::lock_guard<std::mutex> lock(logLock);
            refusal = lastMessage.c_str();
        }
    };
    localCopy(auditFile, session.exportAudit);
    localCopy(errorFile, session.exportErrors);
    if (session.exportResults.empty())
    {
        LogMessage("ERROR: The result of the export on the host did not arrive.", 2);
        return false;
    }
    // Every step's result is logged. A missing-file status names the step's output file only when
    // a step exists at that index.
    for (size_t step = 0; step < session.exportResults.size(); ++step)
    {
        const int result = session.exportResults[step];
        if (result == ExportFileMissingStatus && step < exported.steps.size())
        {
            LogFormat(2, "The export utility ended with exit code 0, but the file %s does not exist.",
                      exported.steps[step].outputFile.c_str());
        }
        LogFormat(3, "%s", ExportResultMessage(result));
    }
    // The data step decides the run; a failed trigger step is only logged.
    if (session.exportResults.front() != 0)
    {
        std::lock_guard<std::mutex> lock(logLock);
        lastMessage.Assign(ExportResultMessage(session.exportResults.front()));
        return false;
    }
    // A refused local copy fails a run whose data step succeeded, and its refusal becomes
    // lastMessage.
    if (!refusal.IsEmpty())
    {
        std::lock_guard<std::mutex> lock(logLock);
        lastMessage.Assign(refusal.GetString());
        return false;
    }
    return true;
}
