// The Unix host road of the engine: the script environment of a run on the host and its SSH session.
#include "loader/CLoader.h"

#include "loader/TargetOperations.h"
#include "loader/UnixHostSession.h"
#include "metadata/CZmxMetaCom.h"
#include "metadata/MetadataConnectionSettings.h"
#include "rdbms/ConnectionType.h"
#include "rdbms/DatabaseType.h"
#include "rdbms/LoadMethod.h"
#include "rdbms/ObjectType.h"
#include "scripts/ScriptEnvironment.h"

#include <algorithm>
#include <cstdio>
#include <cstring>
#include <set>

namespace
{
using namespace Quorvelant;

CString ArchitectureText(int32_t architecture)
{
    // Only 1 gives "64"; any other value gives "32".
    return architecture == 1 ? "64" : "32";
}
} // namespace

void CLoader::AddMetadataVariables(ScriptEnvironment& environment, const structZmxConnection& repository, bool unixForm)
{
    // A copy, so that clearing the database id for Teradata and Oracle lookups leaves the caller's
    // connection as it was.
    structZmxConnection copy = repository;
    if (copy.databaseType == DatabaseTeradata || copy.databaseType == DatabaseOracle)
    {
        copy.databaseId.Empty();
    }
    CString server, port, database, user, password;
    // Empty details are a valid outcome: the group still names every variable.
    targetOperations->GetConnectionDetails(copy, server, port, database, user, password);
    const MetadataConnectionSettings& settings = GetMetadataConnectionSettings();
    // The login comes from one source in this order: a Teradata wallet user with its wallet
    // reference, else the plain admin user and password, else the metadata connection settings;
    // the user and password from GetConnectionDetails are always replaced.
    if (repository.databaseType == DatabaseTeradata && !repository.logins.plainWalletUser.IsEmpty())
    {
        user = repository.logins.plainWalletUser;
        password = repository.logins.walletReference;
    }
    else if (!repository.logins.plainAdminUser.IsEmpty())
    {
        user = repository.logins.plainAdminUser;
        password = repository.logins.plainAdminPassword;
    }
    else
    {
        user = settings.userName;
        password = settings.password;
    }
    // A configured schema prefix is used as it stands; otherwise it is derived per database type
    // and given a trailing dot: SQL Server gives "dbo.", Teradata the database (META gives
    // "META."), Oracle the chosen user. Any other type leaves it empty, without a dot.
    CString schema = settings.schemaPrefix;
    if (schema.IsEmpty())
    {
        switch (repository.databaseType)
        {
        case DatabaseSqlServer: schema = "dbo"; break;
        case DatabaseTeradata: schema = database; break;
        case DatabaseOracle: schema = user; break;
        default: break;
        }
        if (!schema.IsEmpty())
        {
            schema += ".";
        }
    }
    // Every variable is added even when its value is empty; only the user and password go in with
    // the fourth argument true.
    environment.AddNamed(unixForm, "META_DSN", repository.odbcSource, false, false);
    environment.AddNamed(unixForm, "META_SERVER", server, false, false);
    environment.AddNamed(unixForm, "META_DBID", repository.databaseId, false, false);
    environment.AddNamed(unixForm, "META_DB", database, false, false);
    environment.AddNamed(unixForm, "META_SCHEMA", schema, false, false);
    environment.AddNamed(unixForm, "META_USER", user, true, false);
    environment.AddNamed(unixForm, "META_PWD", password, true, false);
    environment.AddNamed(unixForm, "META_DSN_ARCH", ArchitectureText(repository.attributes.odbcDsnArchitecture), false,
                         false);
}

void CLoader::AddParameterVariables(ScriptEnvironment& environment, const structZmxObject& owner, bool unixForm)
{
    // A child object uses its parent's name, so its parameters are those named after the parent.
    const CString base = owner.parentName.IsEmpty() ? owner.name : owner.parentName;
    CString baseUpper = base;
    baseUpper.Trim();
    baseUpper.MakeUpper();
    int counter = 0;
    for (const auto& [name, value] : metaCom->GetParametersLike(base + "%"))
    {
        // The pattern's "_" and "%" of the name match any character: only names that begin with the name
        // itself belong to the object.
        CString nameUpper = name;
        nameUpper.Trim();
        nameUpper.MakeUpper();
        // The comparison is on trimmed, upper-case text, so a parameter "orders_x" belongs to an
        // object named "Orders".
        if (nameUpper.Left(baseUpper.GetLength()) != baseUpper)
        {
            continue;
        }
        // The suffix is what follows the base name: with base ORDERS, ORDERS_DATE becomes
        // PARAM_DATE; a name no longer than the base gets the running number, PARAM0 then PARAM1.
        CString suffix;
        if (name.GetLength() > base.GetLength())
        {
            suffix = name.Mid(base.GetLength());
        }
        else
        {
            suffix.Format("%d", counter++);
        }
        environment.AddNamed(unixForm, (CString("PARAM") + suffix).GetString(), value, false, true);
    }
}

void CLoader::AddGreenplumVariables(const structZmxConnection& script, const structZmxTarget& target,
                                    bool loadScriptRun)
{
    const structZmxConnection& connection = target.connection;
    if (loadScriptRun)
    {
        // LOADTABLE and TARGETDB go in only for a load script run.
        scriptEnvironment.AddNamed(true, "LOADTABLE", object.schemaQualifiedName, false, true);
        // An enclosure of two double quotes wraps the database name in double quotes: sales
        // becomes "sales".
        const CString database = target.enclosure == "\"\"" ? "\"" + object.database + "\"" : object.database;
        scriptEnvironment.AddNamed(true, "TARGETDB", database, false, true);
    }
    scriptEnvironment.AddNamed(true, "TARGETUSER", connection.logins.plainExtractUser, true, true);
    scriptEnvironment.AddNamed(true, "TARGETPASS", connection.logins.plainExtractPassword, true, true);
    // Runs other than a load script get only the target user and password.
    if (!loadScriptRun)
    {
        return;
    }
    scriptEnvironment.AddNamed(true, "TARGETHOST", connection.attributes.dbServer, false, true);
    scriptEnvironment.AddNamed(true, "TARGETDBPORT", connection.attributes.dbPort, false, true);
    scriptEnvironment.AddNamed(true, "LOADHOSTNAME", script.attributes.loadHosts, false, true);
    // Either end below zero falls back to the whole default range: start 8100 with end -1 gives
    // "[8001,9001]", start 8100 with end 8200 gives "[8100,8200]".
    const bool defaultRange = script.attributes.loadPortStart < 0 || script.attributes.loadPortEnd < 0;
    CString range;
    range.Format("[%ld,%ld]", static_cast<long>(defaultRange ? 8001 : script.attributes.loadPortStart),
                 static_cast<long>(defaultRange ? 9001 : script.attributes.loadPortEnd));
    scriptEnvironment.AddNamed(true, "LOADHOSTPORTRANGE", range, false, defaultRange);
}

bool CLoader::PrepareUnixScriptEnvironment()
{
    // Each failure is logged at level 2 and returns false; withReason appends the repository's
    // error text to the message.
    const auto fail = [this](const char* text, bool withReason) {
        LogFormat(2, "%s%s", text, withReason ? metaCom->errorText.GetString() : "");
        return false;
    };
    structZmxConnection script;
    script.connectKey = hostStep.scriptConnectionKey;
    if (!metaCom->GetConnectionInfo(script, false))
    {
        return fail("Attempt to find script connection has failed. ", true);
    }
    // A load table runs its own script when its load type is "S" or its method is
    // LoadMethodTypeTWithScript.
    const bool loadScriptRun =
        object.objType == ObjectLoadTable
        && (std::strcmp(loadType.c_str(), "S") == 0 || loadInfo.loadMethod == LoadMethodTypeTWithScript);
    const bool hostScript = object.objType == ObjectHostScript;
    bool scriptExport = false;
    structZmxObject exportSource;
    structZmxConnection sourceConnection;
    if (object.objType == ObjectExport)
    {
        structZmxExportInfo exported;
        exported.objKey = object.objKey;
        if (!metaCom->GetZmxExportInfo(exported))
        {
            return fail("Attempt to find export information has failed. ", true);
        }
        // Only an export of type 'S' runs as a script; other exports go on without any source
        // lookup.
        scriptExport = exported.type == 'S';
    }
    structZmxTarget target;
    if (object.objType == ObjectLoadTable)
    {
        target.targetKey = object.targetKey;
        if (!metaCom->GetTargetInfo(target))
        {
            return fail("Attempt to find target information has failed. ", true);
        }
        // A source connection is read only for D and O source types; it feeds AddSourceVariables
        // further down.
        if (loadInfo.sourceConnectionType == ConnectionTypeD || loadInfo.sourceConnectionType == ConnectionTypeO)
        {
            sourceConnection.connectKey = loadInfo.connectKey;
            if (!metaCom->GetConnectionInfo(sourceConnection, false))
            {
                return fail("Attempt to find source connection has failed. ", true);
            }
        }
    }
    if (scriptExport)
    {
        std::set<CString> tables;
        if (!metaCom->GetExportSourceTables(object.objKey, tables, true))
        {
            return fail("Attempt to find source tables has failed. ", true);
        }
        // A script export needs exactly one source table: none and several are refused, each with
        // its own text and no repository reason.
        if (tables.size() != 1)
        {
            return fail(tables.empty() ? "No source tables defined for Export."
                                       : "Multiple source tables defined for Export.",
                        false);
        }
        // The table name, with the key cleared, is what FindObject is given; the found object's
        // connection is read next.
        exportSource.objKey = 0;
        exportSource.name = *tables.begin();
        if (metaCom->FindObject(exportSource, false, false) != Found)
        {
            return fail("Attempt to find source object information has failed. ", true);
        }
        sourceConnection.connectKey = exportSource.connectKey;
        if (!metaCom->GetConnectionInfo(sourceConnection, false))
        {
            return fail("Attempt to find source connection has failed. ", true);
        }
    }
    structZmxConnection repository;
    if (!metaCom->GetConnectionInfo(repository, false))
    {
        return fail("Attempt to find meta-repository connection has failed. ", true);
    }
    CString jobName = "Develop";
    // Without a job number the job is named "Develop"; with one, an empty name from the repository
    // is a failure.
    if (jobNumber != 0)
    {
        jobName = metaCom->GetJobName(jobNumber);
        if (jobName.IsEmpty())
        {
            return fail("Attempt to find job name has failed. ", true);
        }
    }
    // Empty fields of the script connection fall back to the repository's server and database
    // names.
    const CString server = script.databaseHome.IsEmpty() ? repositoryServerName : script.databaseHome;
    // The tdpid is given only for a Teradata repository, otherwise it is empty.
    const CString tdpid = repositoryIsTeradata ? repository.databaseId : CString();
    const CString database = script.databaseId.IsEmpty() ? repositoryDatabaseName : script.databaseId;
    // On a Teradata repository the wallet user and wallet reference replace the admin login, each
    // when its own wallet field is set.
    const CString user = repositoryIsTeradata && !script.logins.plainWalletUser.IsEmpty()
                             ? script.logins.plainWalletUser
                             : script.logins.plainAdminUser;
    const CString password = repositoryIsTeradata && !script.logins.plainWalletString.IsEmpty()
                                 ? script.logins.walletReference
                                 : script.logins.plainAdminPassword;
    // Without a task number the object key is used as the task key.
    const int32_t taskKey = taskNumber != 0 ? taskNumber : object.objKey;

    // Cleared first, so no variable of an earlier preparation remains in the environment.
    scriptEnvironment.Clear();
    if (loadScriptRun || scriptExport || hostScript || isProcessScript)
    {
        // Metadata variables go only to runs that execute a script, process scripts included.
        AddMetadataVariables(scriptEnvironment, repository);
    }
    scriptEnvironment.AddDatabaseVariables(true, server, tdpid, database, metaSchema, user, password);
    // ZMX_SID is added only for a script load or export on an Oracle repository whose script
    // connection names a database id.
    if ((loadScriptRun || scriptExport) && repositoryIsOracle && !script.databaseId.IsEmpty())
    {
        scriptEnvironment.AddNamed(true, "ZMX_SID", script.databaseId, false, true);
    }
    if (object.objType == ObjectLoadTable)
    {
        if (loadScriptRun)
        {
            AddLoadVariables(scriptEnvironment, true, object, target, &loadInfo);
            // HADOOPHOST is only for a Teradata target loaded from Hadoop by script; a Greenplum
            // target gets its full group instead.
            if (object.effectiveDatabaseType == DatabaseTeradata
                && loadInfo.sourceConnectionType == ConnectionTypeHadoop && loadInfo.loadMethod == LoadMethodScript)
            {
                scriptEnvironment.AddNamed(true, "HADOOPHOST", loadInfo.sourceHost, false, true);
            }
            else if (object.effectiveDatabaseType == DatabaseGreenplum)
            {
                AddGreenplumVariables(script, target, true);
            }
            if (loadInfo.sourceConnectionType == ConnectionTypeD || loadInfo.sourceConnectionType == ConnectionTypeO)
            {
                AddSourceVariables(scriptEnvironment, true, &loadInfo, sourceConnection);
            }
        }
        else if (object.effectiveDatabaseType == DatabaseGreenplum)
        {
            // A Greenplum load that is not a script run still gets the target login.
            AddGreenplumVariables(script, target, false);
        }
    }
    else if (scriptExport)
    {
        AddExportVariables(scriptEnvironment, true, object, exportSource, sourceConnection);
    }
    else if (hostScript)
    {
        // A host script gets the empty load and export groups, filled only with the login chosen
        // above.
        scriptEnvironment.AddEmptyLoadVariables(true, user, password);
        scriptEnvironment.AddEmptyExportVariables(true, user, password);
    }
    scriptEnvironment.AddDirectoryVariables(true, workFiles.workDirectory.c_str(), CString());
    scriptEnvironment.AddJobVariables(true, sequence, jobNumber, jobName, taskKey, object.name);
    // Directory and job variables are added for every run; parameters only for script loads,
    // script exports and host scripts, not process scripts.
    if (loadScriptRun || scriptExport || hostScript)
    {
        AddParameterVariables(scriptEnvironment, object);
    }
    return true;
}

bool CLoader::SshCreatePipeAndConnect()
{
    UnixSessionSettings settings;
    const auto holdsPassword = [](const std::string& argument) {
        return argument.find("$PASSWORD$") != std::string::npos;
    };
    // Any SSH argument holding $PASSWORD$ refuses the connection before a session is created.
    if (std::any_of(hostStep.sshArguments.begin(), hostStep.sshArguments.end(), holdsPassword))
    {
        // Arguments are visible to every local user: the password is handed to the client otherwise.
        LogFormat(2,
                  "SshCreatePipeAndConnect: ERROR--> The SSH command of connection %s holds $PASSWORD$; a password "
                  "is never put on a command line. Remove the token: the connection's password is given to the "
                  "client through its password helper.",
                  hostStep.hostName.c_str());
        return false;
    }
    settings.command = hostStep.sshArguments;
    settings.connectionName = hostStep.hostName.c_str();
    settings.user = hostStep.hostUser.c_str();
    settings.password = hostStep.hostPassword.c_str();
    settings.loginPrompt = hostStep.hostLoginPrompt.c_str();
    settings.passwordPrompt = hostStep.hostPasswordPrompt.c_str();
    settings.commandPrompt = hostStep.hostCommandPrompt.c_str();
    settings.workDirectory = workFiles.workDirectory.c_str();
    settings.objectKey = object.objKey;
    settings.sequence = sequence;
    settings.eventLevel = eventLevel;
    settings.scriptShellLine = hostStep.scriptShellLine.GetString();
    settings.scriptText = scriptInfo.scriptText.GetString();
    settings.environment = scriptEnvironment.Variables();
    settings.repositoryIsDb2 = repositoryIsDb2;
    settings.repositoryIsTeradata = repositoryIsTeradata;
    settings.repositoryIsOracle = repositoryIsOracle;
    // Script, file load and process script runs use the Script mode; otherwise an export uses
    // GreenplumExport, and anything else reads data.
    settings.mode = (isScriptRun || isFileLoad || isProcessScript) ? UnixSessionMode::Script
                    : isExport                                     ? UnixSessionMode::GreenplumExport
                                                                   : UnixSessionMode::DataRead;
    settings.exportSettings = hostStep.exportSettings;
    // The load path and name are joined as they stand, with no separator added between them.
    settings.hostFile = std::string(workFiles.loadFilePath.c_str()) + workFiles.loadFileName.c_str();
    settings.sourceOnHadoop = sourceStep.sourceOnHadoop;
    // The reader flag is set before the session starts and cleared again if Start fails;
    // SshWaitForLogon clears it otherwise.
    sshReaderActive = true;
    hostStep.session = std::make_unique<UnixHostSession>(
        std::move(settings), [this](const std::string& message, int level) { LogMessage(message.c_str(), level); },
        workFiles.dataFile.IsOpen() ? &workFiles.dataFile : nullptr);
    if (!hostStep.session->Start())
    {
        sshReaderActive = false;
        return false;
    }
    return true;
}

bool CLoader::SshWaitForLogon()
{
    // No session means nothing to wait for: the wait reports success, and SshCheckLogon then
    // reports the failure to connect.
    if (!hostStep.session)
    {
        sshReaderActive = false;
        return true;
    }
    const bool inTime = hostStep.session->WaitForLogon();
    // Kept for SshCheckLogon, which requires it as well as the session's own logon check.
    hostStep.sessionEndedInTime = inTime;
    sshReaderActive = false;
    UnixHostSession& session = *hostStep.session;
    hostStep.sshLogonState = session.LogonState();
    hostStep.sshWriteFailed = session.writeFailed;
    hostStep.hostDataReceived = session.hostDataReceived;
    // Audit output is taken only when the session read it; its status replaces the run's.
    if (session.auditRead)
    {
        status = session.status;
        {
            std::lock_guard<std::mutex> lock(logLock);
            // An unknown script error discards the run log gathered so far and becomes the whole
            // error text; any other message is appended. The audit log is appended in both cases,
            // and runLogLength follows it.
            if (session.auditLog == "Unknown Script Error")
            {
                runLog.Clear();
                errorText.Assign("Unknown Script Error");
            }
            else
            {
                errorText.Append(session.message.c_str());
            }
            runLog.Append(session.auditLog.c_str());
            runLogLength = static_cast<int32_t>(runLog.Length());
        }
    }
    if (!session.errorOutput.empty())
    {
        // The error output is copied into the callback, so writing it to stderr when the run
        // finishes does not depend on the session.
        const std::string errorOutput = session.errorOutput;
        onRunFinished = [errorOutput] {
            std::fwrite(errorOutput.data(), 1, errorOutput.size(), stderr);
            std::fflush(stderr);
        };
    }
    // Rows add to those already counted rather than replacing them.
    rowsRead += static_cast<int32_t>(session.rowsRead);
    hostStep.bytesReceived = session.bytesReceived;
    // A data error is logged at level 2 and counts as a failed write.
    if (!session.dataError.empty())
    {
        LogFormat(2, "%s", session.dataError.c_str());
        hostStep.sshWriteFailed = true;
    }
    // The result is only whether the wait ended in time; the other outcomes are left in hostStep
    // for later steps.
    return inTime;
}

bool CLoader::SshCheckLogon()
{
    if (!hostStep.session)
    {
        LogMessage("ERROR: Failed to connect to host.", 2);
        return false;
    }
    // Logon succeeds only when the session's own check passes and its wait ended in time.
    return hostStep.session->CheckLogon() && hostStep.sessionEndedInTime;
}
