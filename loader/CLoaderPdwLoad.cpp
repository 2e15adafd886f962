/*
 * Runs a PDW load on Windows: reads the target, the repository connection and the job name, then
 * takes script lines from the stored script for load type "S" or generates them from the target's
 * connection details. The lines go to ExecutePdwLoadWinScript together with a set of callbacks
 * that build the environment, create the script-language table, log and run commands. The
 * callbacks capture locals by reference, so they are valid only while DoPdwWinLoad runs. A
 * generated script has its environment values checked before it runs, and a native load ("N") also
 * runs the load actions after the script.
 */
#include "loader/CLoader.h"

#include "DaoLib/factory/TwoConnectionMetadataDaoFactory.h"
#include "DaoLib/scripts/ScriptLanguageTableLanguages.h"
#include "loader/PdwLoadRunner.h"
#include "loader/PdwLoadScript.h"
#include "loader/SplitScriptLines.h"
#include "loader/TargetOperations.h"
#include "metadata/CZmxMetaCom.h"
#include "metadata/HostScriptRepository.h"
#include "platform/ExecutablePath.h"
#include "scripts/ScriptValueCheck.h"

#include <cstring>
#include <optional>
#include <string>
#include <vector>

using namespace Quorvelant;

namespace
{
// The folder of the running program; empty when its path cannot be read.
CString ExecutableFolder()
{
    const std::optional<std::string> path = Platform::GetExecutablePath();
    if (!path)
        return CString();
    return CString(path->substr(0, path->find_last_of('/') + 1));
}
} // namespace

bool CLoader::DoPdwWinLoad()
{
    // Failure is recorded first, so every early return leaves status -2 and "Load Failed"; only
    // the last lines record success.
    status = -2;
    errorText.Assign("Load Failed\n");

    structZmxTarget target;
    target.targetKey = object.targetKey;
    if (!metaCom->GetTargetInfo(target))
    {
        LogMessage("ERROR: An attempt to get the target information has failed.", 2);
        return false;
    }
    // Key 0 and no name: the connection that the repository marks as the data warehouse.
    structZmxConnection repository;
    if (!metaCom->GetConnectionInfo(repository, false))
    {
        LogMessage("ERROR: An attempt to get the meta-repository connection information has failed.", 2);
        return false;
    }
    CString jobName = "Develop";
    if (jobNumber != 0)
    {
        jobName = metaCom->GetJobName(jobNumber);
        if (jobName.IsEmpty())
        {
            LogMessage("ERROR: An attempt to get the job name has failed.", 2);
            return false;
        }
    }
    const CString workFolder = workFiles.workDirectory.c_str();
    const bool nativeLoad = std::strcmp(loadType.c_str(), "N") == 0;

    std::vector<CString> lines;
    // The generated script's own files; a load's own script names its files itself.
    std::vector<CString> scriptFiles;
    // A stored script uses the text already read into scriptInfo, and no target connection details
    // are read for it.
    if (std::strcmp(loadType.c_str(), "S") == 0)
    {
        lines = SplitScriptLines(scriptInfo.scriptText);
    }
    else
    {
        CString server, port, database, user, password;
        if (!targetOperations->GetConnectionDetails(target.connection, server, port, database, user, password))
        {
            LogMessage("ERROR: An attempt to get the target server information has failed.", 2);
            return false;
        }
        // A native load takes the data file name as it stands; any other load joins path and name
        // with no separator added, so "C:\w\" and "t.dat" give "C:\w\t.dat".
        const CString dataFile = nativeLoad ? CString(workFiles.dataFileName.c_str())
                                            : CString(workFiles.loadFilePath.c_str()) + workFiles.loadFileName.c_str();
        CString generationError;
        if (!GeneratePdwLoadScript(dataFile, object, loadInfo, *columnList, target.connection, server, database,
                                   repositoryServerName, repositoryDatabaseName, metaSchema, lines, scriptFiles,
                                   generationError))
        {
            LogMessage(generationError.GetString(), 2);
            return false;
        }
    }

    HostScriptRepository hostScripts(*metaCom);
    PdwLoadRunServices services;
    // Each call fills the Windows form of the environment with the given task key; the runner gets
    // this callback through services.
    services.addEnvironment = [&](ScriptEnvironment& environment, int32_t taskKey) {
        AddMetadataVariables(environment, repository, false);
        AddLoadVariables(environment, false, object, target, &loadInfo);
        environment.AddDirectoryVariables(false, workFolder, ExecutableFolder());
        environment.AddJobVariables(false, sequence, jobNumber, jobName, taskKey, object.name);
        AddParameterVariables(environment, object, false);
    };
    // The factory owns neither the environment nor the two repository connections; it goes with this call.
    std::unique_ptr<TwoConnectionMetadataDaoFactory> factory;
    // Each call creates a new factory in the local above, which then outlives the languages object
    // built from it.
    services.makeLanguages = [&]() -> std::unique_ptr<IScriptLanguages> {
        factory = std::make_unique<TwoConnectionMetadataDaoFactory>(metaEnvironment.Handle(), metaConnection1.Handle(),
                                                                    metaConnection2.Handle());
        return std::make_unique<Dao::ScriptLanguageTableLanguages>(factory->CreateScriptLanguageTable(nullptr));
    };
    services.repository = &hostScripts;
    services.log = [this](const char* message, int level) { LogMessage(message, level); };
    services.runCommand = [this](const char* command) { return RunLoadCommand(command); };
    // A pointer to the member is passed so that the runner can set what happens after the run
    // finishes.
    services.onRunFinished = &onRunFinished;

    if (std::strcmp(loadType.c_str(), "S") != 0)
    {
        // The generated script prefers these variables to its own defaults and expands them as %NAME%.
        ScriptEnvironment environment;
        // The checked environment is built through the same callback the runner gets, with
        // taskNumber as the task key.
        services.addEnvironment(environment, taskNumber);
        ScriptValueCheck check("load table " + object.name, "PDW load script");
        check.ExpandedVariables(environment,
                                {"ZMX_LOAD_TABLE", "ZMX_LOAD_SCHEMA", "ZMX_LOAD_DB", "ZMX_TEMP_DB", "ZMX_TGT_SERVER",
                                 "ZMX_META_SERVER", "ZMX_META_DB", "ZMX_META_SCHEMA", "ZMX_SEQUENCE"});
        if (!check.Passed())
        {
            LogMessage(check.Refusal().GetString(), 2);
            return false;
        }
    }
    // The load actions run only for a native load and only after the script has succeeded.
    if (!ExecutePdwLoadWinScript(scriptInfo.scriptType, lines, scriptFiles, object, target, loadInfo, workFolder,
                                 sequence, jobNumber, taskNumber, services)
        || (nativeLoad && !RunLoadActions()))
    {
        return false;
    }
    status = 1;
    errorText.Assign("Load completed successfully.\n");
    return true;
}
