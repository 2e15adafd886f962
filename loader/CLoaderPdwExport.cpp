// The SQL Server and Parallel Data Warehouse export: a batch script written with the export's environment
// and run through the command interpreter on this machine.
#include "loader/CLoader.h"

#include "DaoLib/factory/TwoConnectionMetadataDaoFactory.h"
#include "DaoLib/scripts/ScriptLanguageTableLanguages.h"
#include "loader/PdwExportScript.h"
#include "loader/TargetOperations.h"
#include "metadata/CZmxMetaCom.h"
#include "metadata/HostScriptRepository.h"
#include "platform/ExecutablePath.h"
#include "rdbms/DatabaseType.h"
#include "scripts/EnsureTrailingPathSeparator.h"
#include "scripts/ScriptEnvironment.h"
#include "scripts/ScriptValueCheck.h"
#include "scripts/WriteScriptFile.h"

#include "loader/SplitScriptLines.h"
#include <cstdio>
#include <exception>
#include <fstream>

#include <iterator>
#include <set>

using namespace Quorvelant;

namespace
{
// The entries of a group built in the Unix form, renamed and set as the Windows form has them.
void AddInWindowsForm(ScriptEnvironment& environment, const ScriptEnvironment& unixGroup)
{
    // Each entry is copied by the loop, so only the copy is renamed and the Unix group is left as
    // it was; an entry named "EXP_NAME", for example, reaches the environment as "ZMX_EXP_NAME".
    for (EnvironmentVariable variable : unixGroup.Variables())
    {
        variable.name = "ZMX_" + variable.name;
        // Every copied entry is marked unconditional, whatever flag it had in the Unix group.
        variable.unconditional = true;
        environment.Add(variable);
    }
}

// The folder of the running program with its trailing '/', or empty when the path cannot be read;
// "/a/b/run" gives "/a/b/", and a path with no '/' gives rfind's npos, which wraps to 0 after the
// +1 and yields an empty folder.
CString ExecutableFolder()
{
    const std::optional<std::string> path = Platform::GetExecutablePath();
    if (!path)
        return CString();
    return CString(path->substr(0, path->rfind('/') + 1));
}
} // namespace

// The export finds its object, its single source table, that table's connection, the repository
// connection and the job name, then builds the environment and gets the script lines, writes the
// script file and runs it; it returns true only when the command returns 0.
bool CLoader::DoPdwWinExport(const CString& server, const CString& port, const CString& database, const CString& user,
                             const CString& password, const CString& sourceTable, const CString& /*errorFile*/,
                             const CString& /*dataFile*/, const std::vector<CString>& /*actions*/)
{
    // Each early return below logs its own text followed by the repository's last error text.
    const auto fail = [this](const char* text) {
        LogFormat(2, "%s%s", text, metaCom->errorText.GetString());
        return false;
    };
    structZmxObject exportObject;
    exportObject.objKey = exportInfo.objKey;
    if (metaCom->FindObject(exportObject, false, false) != Found)
        return fail("Attempt to find export object information has failed!\n");
    std::set<CString> sourceTables;
    if (!metaCom->GetExportSourceTables(exportInfo.objKey, sourceTables, true))
        return fail("Attempt to find source tables has failed!\n");
    // Exactly one source table is accepted: none and more than one both stop the export before any
    // connection is read.
    if (sourceTables.empty())
    {
        LogMessage("No source tables defined for Export.", 2);
        return false;
    }
    if (sourceTables.size() > 1)
    {
        LogMessage("Multiple source tables defined for Export.", 2);
        return false;
    }
    structZmxObject sourceObject;
    sourceObject.objKey = 0;
    sourceObject.name = *sourceTables.begin();
    if (metaCom->FindObject(sourceObject, false, false) != Found)
        return fail("Attempt to find source object information has failed!\n");
    structZmxConnection sourceConnection;
    sourceConnection.connectKey = sourceObject.connectKey;
    if (!metaCom->GetConnectionInfo(sourceConnection, false))
        return fail("Attempt to find source connection has failed!\n");
    // The record is left default, the same request the load makes for the repository connection.
    structZmxConnection repository;
    if (!metaCom->GetConnectionInfo(repository, false))
        return fail("Attempt to find meta-repository connection has failed!\n");
    // "Develop" names runs with no job number; a job whose name cannot be read fails rather than
    // falling back to it.
    CString jobName = "Develop";
    if (jobNumber != 0)
    {
        jobName = metaCom->GetJobName(jobNumber);
        if (jobName.IsEmpty())
            return fail("Attempt to find job name has failed!\n");
    }
    // Server and port are joined with a comma, so "db1" and "1433" give "db1,1433"; if either is
    // empty the value is empty rather than half an address.
    const CString serverText = server.IsEmpty() || port.IsEmpty() ? CString() : server + "," + port;
    CString scriptName;
    // A table "SALES" with sequence 7 gives the script name "zmx_SALES7".
    scriptName.Format("zmx_%s%d", exportInfo.tableName.GetString(), sequence);

    ScriptEnvironment environment;
    environment.AddDatabaseVariables(false, serverText, CString(), database, metaSchema, user, password);
    // AddMetadataVariables is called here without the form flag, so its entries go into a scratch
    // group and reach the environment through AddInWindowsForm.
    ScriptEnvironment unixGroup;
    AddMetadataVariables(unixGroup, repository);
    AddInWindowsForm(environment, unixGroup);
    AddExportVariables(environment, false, exportObject, sourceObject, sourceConnection);
    const CString workDirectory = workFiles.workDirectory.c_str();
    environment.AddDirectoryVariables(false, workDirectory, ExecutableFolder());
    // A set task number is passed as the task key; with none, the export object's key is passed.
    environment.AddJobVariables(false, sequence, jobNumber, jobName, taskNumber != 0 ? taskNumber : exportObject.objKey,
                                exportObject.name);
    // The scratch group is cleared so that the metadata entries are not copied a second time
    // together with the parameter ones.
    unixGroup.Clear();
    AddParameterVariables(unixGroup, exportObject);
    AddInWindowsForm(environment, unixGroup);

    std::vector<CString> lines;
    // Type 'F' generates the script and 'S' reads a stored one; any other type returns false
    // without a log line.
    if (exportInfo.type == 'F')
    {
        structZmxConnection exportConnection = sourceStep.sourceConnectionRecord;
        // The work folder is made to end in a separator before the generator sees it.
        exportConnection.workDir = EnsureTrailingPathSeparator(exportConnection.workDir);
        PdwExportScript script(*metaCom, productName, CString(), CString(), sourceTable, sequence, object, exportInfo,
                               exportSourceConnection, exportConnection, columnList);
        if (!script.Generate(lines))
        {
            LogMessage(script.errorText.GetString(), 2);
            return false;
        }
        // The script prefers these variables to its own defaults and expands them as %NAME%.
        ScriptValueCheck check("export " + exportInfo.tableName, "PDW export script");
        check.ExpandedVariables(environment,
                                {"ZMX_EXP_NAME", "ZMX_EXP_TABLE", "ZMX_SERVER", "ZMX_DATABASE", "ZMX_SEQUENCE"});
        check.ExpandedVariables(environment, {"ZMX_WORKDIR"}, true);
        // A refused value is logged and stops the export before any file is written or run.
        if (!check.Passed())
        {
            LogMessage(check.Refusal().GetString(), 2);
            return false;
        }
    }
    else if (exportInfo.type == 'S')
    {
        const CString text = metaCom->GetScriptText(exportInfo.scriptKey);
        if (text.IsEmpty())
            return fail("Attempt to find script has failed!\n");
        // A stored script's lines are not checked against the environment values.
        lines = SplitScriptLines(text);
    }
    else
    {
        return false;
    }

    std::unique_ptr<WrittenScript> written;
    // An exception from building the factory, reading the script languages or writing the file is
    // logged and ends the export before anything runs.
    try
    {
        TwoConnectionMetadataDaoFactory factory(static_cast<SQLHENV>(environmentSlot), metaConnection1.Handle(),
                                                metaConnection2.Handle());
        Dao::ScriptLanguageTableLanguages languages(factory.CreateScriptLanguageTable(nullptr));
        HostScriptRepository hostScripts(*metaCom);
        written = WriteScriptFile(workDirectory, scriptName, true, CString(), scriptInfo.scriptType, environment,
                                  MakeScriptLineSource(std::move(lines)), languages, hostScripts);
    }
    catch (const std::exception& error)
    {
        LogFormat(2, "Error running script:\n\n%s", error.what());
        return false;
    }
    const int result = RunLoadCommand(written->CommandLine().GetString());
    // The script's own output comes after the result lines, as the load scripts' does.
    const std::string errorPath = written->errorPath.str();
    // The path is captured by value because written is destroyed when this method returns; if the
    // file cannot be opened, the stream fails, the text is empty and nothing reaches stderr.
    onRunFinished = [errorPath] {
        std::ifstream in(errorPath, std::ios::binary);
        const std::string text((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
        std::fwrite(text.data(), 1, text.size(), stderr);
        std::fflush(stderr);
    };
    return result == 0;
}

// For a stored script the header is read first, and a failure there disconnects and fails the run
// at once; the script type then chooses the PowerShell file names.
void CLoader::RunPdwWinExportRoad(const PsqlInvocation& login, const CString& port, const CString& sourceTable,
                                  const std::vector<CString>& actions)
{
    bool usePowerShell = false;
    if (exportInfo.type == 'S')
    {
        if (!ReadScriptHeader(exportInfo.scriptKey))
        {
            FailAndDisconnect();
            return;
        }
        // Only a stored script can switch to PowerShell; a generated 'F' script keeps the default.
        usePowerShell = scriptInfo.scriptType == MakePowerShell32ScriptType();
    }
    CString controlFile, auditFile, errorFile, scriptFile, dataFile, triggerFile;
    BuildExportFileNames(usePowerShell, controlFile, auditFile, errorFile, scriptFile, dataFile, triggerFile);
    const bool exported = DoPdwWinExport(login.host, port, login.database, login.user, login.password, sourceTable,
                                         errorFile, scriptFile, actions);
    // The repository connections are released whether or not the export succeeded, before FailRun
    // is called.
    DisconnectMetadata();
    if (!exported)
        FailRun();
}
