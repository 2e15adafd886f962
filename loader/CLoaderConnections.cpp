// Source, script and target connection look-ups, the source and target connects and export file names.
#include "loader/CLoader.h"

#include "OdbcClientLib/QvOdbcApi.h"
#include "loader/DatabaseDetection.h"
#include "loader/EngineOdbc.h"
#include "loader/OdbcStatement.h"
#include "loader/SshArguments.h"
#include "metadata/CZmxMetaCom.h"
#include "metadata/LoadQueries.h"
#include "metadata/NameTables.h"
#include "rdbms/ConnectionType.h"
#include "rdbms/ObjectType.h"
#include "scripts/EnsureTrailingPathSeparator.h"
#include "scripts/ExpandFileNamePattern.h"
#include "scripts/ScriptValueCheck.h"

#include <cstring>

namespace
{
// Size in bytes of each of the three Teradata text buffers that EmptyTeradataList allocates, which
// is 4 MiB per buffer.
constexpr size_t TeradataListBytes = 4194304;

// The native loads of DB2, Teradata and Oracle name the target server.
bool NeedsTargetServer(Quorvelant::DatabaseType target)
{
    // ConnectODBCTarget checks this after connecting. For these kinds an empty metaDatabase aborts
    // the run with status -2; every other kind connects without a server name.
    switch (target)
    {
    case Quorvelant::DatabaseDb2:
    case Quorvelant::DatabaseTeradata:
    case Quorvelant::DatabaseOracle: return true;
    default: return false;
    }
}

// The buffer's contents are left uninitialised except the first byte, which is set to the
// terminator so the buffer reads as an empty C string. The caller owns it through the returned
// unique_ptr.
std::unique_ptr<char[]> EmptyTeradataList()
{
    std::unique_ptr<char[]> list(new char[TeradataListBytes]);
    list[0] = '\0';
    return list;
}
} // namespace

// A key of zero or less means the object names no connection for this role, so it is refused
// before any repository read. role only appears in the log lines, for example "Source connection
// not found." followed by the reader's error text.
bool CLoader::ReadConnection(int connectKey, const char* role, structZmxConnection& connection)
{
    if (connectKey <= 0)
    {
        LogFormat(2, "No %s connection defined. ", role);
        return false;
    }
    // The key is put into the record handed to GetConnectionInfo; the rest of the record is what
    // that read fills in.
    connection.connectKey = connectKey;
    if (!metaCom->GetConnectionInfo(connection, false))
    {
        LogFormat(2, "%s connection not found. %s", role, metaCom->errorText.GetString());
        return false;
    }
    return true;
}

// Copies the source connection's data source name, login and DSN architecture into sourceStep and
// settles the work directory. For Unix and Hadoop connections it also fills the host session
// settings. A failed CopyField ends the look-up, and fields copied before it stay as they are.
bool CLoader::LookUpSourceConnection()
{
    structZmxConnection connection;
    if (!ReadConnection(sourceStep.sourceConnectionKey, "Source", connection))
    {
        return false;
    }
    if (!CopyField(sourceStep.sourceDsn, connection.odbcSource, "data source name", connection.name)
        || !CopyField(sourceStep.sourceUser, connection.logins.odbcUser, "user", connection.name)
        || !CopyField(sourceStep.sourcePassword, connection.logins.odbcPassword, "password", connection.name))
    {
        return false;
    }
    sourceStep.sourceConnectionType.Assign(GetConnectionTypeCode(connection.connectionType).GetString());
    sourceStep.sourceDsnArchitecture = static_cast<Quorvelant::Architecture>(connection.attributes.odbcDsnArchitecture);

    // A Hadoop source under load type "N" works in the run's own workFolder. Otherwise a non-empty
    // connection folder replaces the work directory, and an empty one leaves it as it was.
    if (connection.connectionType == Quorvelant::ConnectionTypeHadoop && std::strcmp(loadType.c_str(), "N") == 0)
    {
        workFiles.workDirectory.Assign(Quorvelant::EnsureTrailingPathSeparator(workFolder).GetString());
    }
    else if (!connection.workDir.IsEmpty()
             && !CopyField(workFiles.workDirectory, Quorvelant::EnsureTrailingPathSeparator(connection.workDir),
                           "work folder", connection.name))
    {
        return false;
    }
    // Both of these connection kinds are reached through an SSH session, so their host fields and
    // client arguments are needed before any script runs.
    if (connection.connectionType == Quorvelant::ConnectionTypeUnix
        || connection.connectionType == Quorvelant::ConnectionTypeHadoop)
    {
        if (!ApplyHostConnection(connection))
        {
            return false;
        }
    }
    // RunExportRoad keeps this copy only for a SQL Server source. For other source kinds it resets
    // the record and reads it again.
    if (object.objType == Quorvelant::ObjectExport)
    {
        exportSourceConnection = connection;
        exportSourceConnection.workDir = Quorvelant::EnsureTrailingPathSeparator(exportSourceConnection.workDir);
    }
    // Stored only after every copy has succeeded, so a failed look-up leaves the previous record
    // in place.
    sourceStep.sourceConnectionRecord = connection;
    return true;
}

// PrepareConnections calls this after LookUpSourceConnection, so for script, file, export and
// process runs this connection's work folder replaces the one the source set. The copy is
// unconditional, unlike the source's, which skips an empty folder.
bool CLoader::LookUpScriptConnection()
{
    structZmxConnection connection;
    if (!ReadConnection(hostStep.scriptConnectionKey, "Script", connection))
    {
        return false;
    }
    if (!CopyField(workFiles.workDirectory, Quorvelant::EnsureTrailingPathSeparator(connection.workDir), "work folder",
                   connection.name))
    {
        return false;
    }
    // Checked after the copy. A script connection with no work folder ends the run with status -2,
    // and its message is both kept in errorText and logged.
    if (workFiles.workDirectory.IsEmpty())
    {
        {
            // errorText is written under logLock, as every writer of it in these files does.
            std::lock_guard<std::mutex> lock(logLock);
            errorText.Assign("Work directory not set in script connection. Aborted");
        }
        status = -2;
        LogMessage("Work directory not set in script connection. Aborted", 2);
        return false;
    }
    // A Windows work folder with a blank would take its short form; this platform has none, so it stays.
    if (connection.connectionType == Quorvelant::ConnectionTypeUnix
        || connection.connectionType == Quorvelant::ConnectionTypeHadoop)
    {
        // If the source connection was also Unix or Hadoop, this is a second call, and hostStep
        // ends up holding the script connection's values because this call comes later.
        return ApplyHostConnection(connection);
    }
    return true;
}

// Validates the script shell, builds the "#!" first line, copies the host login, prompts and login
// actions, builds the SSH client arguments, and records prompt lengths. It returns false on the
// first refused or failed step, with hostStep partly filled.
bool CLoader::ApplyHostConnection(const structZmxConnection& connection)
{
    // The shell line opens every script written on the host: a line end in it would start a command.
    if (Quorvelant::FindControlCharacter(connection.attributes.scriptShell) >= 0)
    {
        LogFormat(2,
                  "The script shell of connection %s holds a line end or another control character, which the "
                  "first line of a script on the host cannot hold.",
                  connection.name.GetString());
        return false;
    }
    // The session sends a script line by line, ending a line at each marker.
    if (connection.attributes.scriptShell.Find(EndOfLineMarker) >= 0)
    {
        LogFormat(2,
                  "The script shell of connection %s holds \"%s\", which the SSH session would send as a line end; "
                  "the first line of a script on the host cannot hold it.",
                  connection.name.GetString(), EndOfLineMarker);
        return false;
    }
    // For example, a shell of "/bin/sh" gives the line "#!/bin/sh\n".
    hostStep.scriptShellLine.Format("#!%s\n", connection.attributes.scriptShell.GetString());
    if (!CopyField(hostStep.hostUser, connection.logins.odbcUser, "user", connection.name)
        || !CopyField(hostStep.hostPassword, connection.logins.odbcPassword, "password", connection.name)
        || !CopyField(hostStep.hostName, connection.name, "name", connection.name)
        || !CopyField(hostStep.hostTelnetAttributes, connection.telnetAttributes, "telnet attributes", connection.name)
        || !CopyField(hostStep.hostLoginPrompt, connection.loginPrompt, "login prompt", connection.name)
        || !CopyField(hostStep.hostPasswordPrompt, connection.passwordPrompt, "password prompt", connection.name)
        || !CopyField(hostStep.hostCommandPrompt, connection.commandPrompt, "command prompt", connection.name)
        || !CopyField(hostStep.hostPreLoginAction, connection.preLoginAction, "pre-login action", connection.name)
        || !CopyField(hostStep.hostPostLoginAction, connection.postLoginAction, "post-login action", connection.name))
    {
        return false;
    }
    hostStep.scriptConnectionType.Assign(GetConnectionTypeCode(connection.connectionType).GetString());

    // The password is never put into the client's command line: its token stays, for the session to refuse.
    const CString host(hostStep.hostName.c_str());
    const CString user(hostStep.hostUser.c_str());
    // Each SSH argument word is passed through the connection's login-token substitution for this
    // host and user. The check records anything BuildSshArguments must refuse.
    const auto replace = [&](CString& word, Quorvelant::ScriptValueCheck& check) {
        return metaCom->SubstituteLoginTokens(connection.connectKey, host, user, CString("$PASSWORD$"), word, &check);
    };
    CString refusal;
    if (!BuildSshArguments("connection " + connection.name, connection.sshPath.GetString(), replace,
                           hostStep.sshArguments, refusal))
    {
        // An empty refusal means the substitution itself failed, so the reader's error text is
        // logged at level 1. Otherwise the refusal is logged at level 2.
        if (refusal.IsEmpty())
        {
            LogMessage(metaCom->errorText.GetString(), 1);
        }
        else
        {
            LogMessage(refusal.GetString(), 2);
        }
        return false;
    }
    // The lengths are taken from the copied prompts, so they describe exactly the texts stored in
    // hostStep.
    hostStep.loginPromptLength = static_cast<int32_t>(hostStep.hostLoginPrompt.Length());
    hostStep.passwordPromptLength = static_cast<int32_t>(hostStep.hostPasswordPrompt.Length());
    hostStep.commandPromptLength = static_cast<int32_t>(hostStep.hostCommandPrompt.Length());
    // With neither a login prompt nor a password prompt there is nothing to answer, so the state
    // is set to SshPasswordSent. Otherwise it is left as it was.
    if (hostStep.hostLoginPrompt.IsEmpty() && hostStep.hostPasswordPrompt.IsEmpty())
    {
        hostStep.sshLogonState = SshPasswordSent;
    }
    return true;
}

// Reads the object's target by object.targetKey. A remote target supplies its own DSN and login,
// while a local target takes the repository's. Teradata targets also get three fresh empty text
// buffers.
bool CLoader::LookUpTargetConnection()
{
    structZmxTarget target;
    target.targetKey = object.targetKey;
    if (!metaCom->GetTargetInfo(target))
    {
        LogFormat(2, "Target connection not found. %s", metaCom->errorText.GetString());
        return false;
    }
    const structZmxConnection& connection = target.connection;
    targetStep.targetKind = static_cast<Quorvelant::DatabaseType>(connection.dbTypeInd);
    targetStep.targetKey = target.targetKey;
    if (targetStep.targetKind != Quorvelant::DatabaseLocal)
    {
        if (!CopyField(targetStep.targetDsn, connection.odbcSource, "data source name", connection.name)
            || !CopyField(targetStep.targetUser, connection.logins.odbcUser, "user", connection.name)
            || !CopyField(targetStep.targetPassword, connection.logins.odbcPassword, "password", connection.name))
        {
            return false;
        }
        targetStep.targetDsnArchitecture =
            static_cast<Quorvelant::Architecture>(connection.attributes.odbcDsnArchitecture);
        // metaDatabase takes the connection's database id even when it is empty. ConnectODBCTarget
        // may then fill it for DB2 or refuse the connect for kinds that need a server.
        metaDatabase = connection.databaseId;
    }
    else
    {
        // The target is the repository database itself, reached with the run's own login.
        targetStep.targetKind = static_cast<Quorvelant::DatabaseType>(repositoryKind);
        if (!CopyField(targetStep.targetDsn, metaDsn, "data source name", CString("of the repository"))
            || !CopyField(targetStep.targetUser, metaUserName, "user", CString("of the repository"))
            || !CopyField(targetStep.targetPassword, metaPassword, "password", CString("of the repository")))
        {
            return false;
        }
        targetStep.targetDsnArchitecture = metaDsnArchitecture;
        // Unlike the remote case, an empty database id here keeps the metaDatabase already set.
        if (!connection.databaseId.IsEmpty())
        {
            metaDatabase = connection.databaseId;
        }
    }
    if (targetStep.targetKind == Quorvelant::DatabaseTeradata)
    {
        // Assigning replaces any buffers from an earlier look-up; the unique_ptr frees the old
        // ones.
        targetStep.teradataColumnDefinitions = EmptyTeradataList();
        targetStep.teradataFieldLayout = EmptyTeradataList();
        targetStep.teradataInsertValues = EmptyTeradataList();
    }
    return true;
}

// Queries the repository for the retro object's source table, schema and source connection key,
// then accepts only retrofit type "C". A NULL key becomes 0, which LookUpSourceConnection later
// refuses as no source connection.
bool CLoader::LookUpRetroSource()
{
    OdbcStatement statement(metaConnection1.Handle());
    const CString sql = BuildRetroSourceQuery(metaSchema, objectKeyText.c_str());
    // An allocation failure skips the execute, and ExecDirect's failure goes into the same
    // variable, so a single message reports either one.
    std::optional<OdbcFailure> failure = statement.AllocationFailure();
    if (!failure)
    {
        failure = statement.ExecDirect(sql.GetString());
    }
    if (failure)
    {
        LogFormat(2, "Retro object table lookup error. %s. %s", failure->error.state, failure->error.message);
        return false;
    }
    SQLLEN tableLength = 0;
    SQLLEN schemaLength = 0;
    SQLLEN keyLength = 0;
    int32_t key = 0;
    // All three BindCol calls run while the initializer list is built, before the loop checks any
    // result. The table and schema buffers take up to 4001 bytes each.
    for (const auto& bound : {statement.BindCol(1, SQL_C_CHAR, sourceStep.fromTable.data(), 4001, &tableLength),
                              statement.BindCol(2, SQL_C_CHAR, sourceStep.sourceSchema.data(), 4001, &schemaLength),
                              statement.BindCol(3, SQL_C_LONG, &key, 0, &keyLength)})
    {
        if (bound)
        {
            LogFormat(2, "Retro object table lookup error. %s", bound->Describe().GetString());
            return false;
        }
    }
    // False with no failure is the no-row case.
    if (!statement.Fetch(failure) && !failure)
    {
        // Without a message of its own the run would report whatever was logged last as its failure.
        LogFormat(2, "The retro copy object %s has no source table definition.", objectName.GetString());
        return false;
    }
    // A failed fetch may have written part of a row, so both text buffers are emptied.
    if (failure)
    {
        LogFormat(2, "Retro object table fetch error. %s. %s", failure->error.state, failure->error.message);
        sourceStep.fromTable.Clear();
        sourceStep.sourceSchema.Clear();
        return false;
    }
    // A NULL column leaves its bound buffer undefined, so it is cleared to an empty text.
    if (tableLength == SQL_NULL_DATA)
    {
        sourceStep.fromTable.Clear();
    }
    if (schemaLength == SQL_NULL_DATA)
    {
        sourceStep.sourceSchema.Clear();
    }
    sourceStep.sourceConnectionKey = keyLength == SQL_NULL_DATA ? 0 : key;

    // Type "C" extracts with a "|" delimiter and with transformInd "Y". PrepareLocalExtract then
    // builds the SELECT from selectColumnList.
    if (object.typeInd == "C")
    {
        extractStep.fileDelimiter.Assign("|");
        extractStep.transformInd.Assign("Y");
        return true;
    }
    LogMessage("Only objects with a retrofit type of Copy are supported", 2);
    return false;
}

// Allocates the connection for dataSource, logs the DSN and user at level 4 (never the password),
// and connects. failure is the prefix of either error line. messageBytes goes to both the
// allocation and the connect.
bool CLoader::OpenConnection(const OdbcEnvironment& environment, OdbcConnection& connection, const char* notice,
                             const char* dataSource, const char* user, const char* password,
                             Quorvelant::Architecture architecture, const char* failure, size_t messageBytes)
{
    std::optional<OdbcFailure> failed = connection.Allocate(environment.Handle(), CString(dataSource), messageBytes);
    if (failed)
    {
        LogFormat(2, "%s. %s. %s", failure, failed->error.state, failed->error.message);
        return false;
    }
    LogFormat(4, "%s %s as user %s", notice, dataSource, user);
    failed = connection.Connect(dataSource, user, password, architecture, messageBytes);
    if (!failed)
    {
        return true;
    }
    LogFormat(2, "%s. %s. %s", failure, failed->error.state, failed->error.message);
    return false;
}

// A value sets exactly the one matching flag, and std::nullopt compares unequal to every kind, so
// it clears all seven.
void CLoader::SetSourceDatabase(std::optional<SourceDatabase> kind)
{
    sourceStep.sourceIsSqlServer = kind == SourceDatabase::SqlServer;
    sourceStep.sourceIsOracle = kind == SourceDatabase::Oracle;
    sourceStep.sourceIsDb2 = kind == SourceDatabase::Db2;
    sourceStep.sourceIsTeradata = kind == SourceDatabase::Teradata;
    sourceStep.sourceIsProgress = kind == SourceDatabase::Progress;
    sourceStep.sourceIsText = kind == SourceDatabase::Text;
    sourceStep.sourceIsOther = kind == SourceDatabase::Other;
}

// The source flags are cleared first, so a failed connect leaves no database kind detected. After
// a failed open the source is disconnected before returning.
bool CLoader::ConnectODBCSource()
{
    LogMessage("Starting ConnectODBCSource", 9);
    LogMessage("Allocating Source Environment", 9);
    SetSourceDatabase(std::nullopt);
    if (const auto failed = sourceStep.sourceEnvironment.Allocate(CString(sourceStep.sourceDsn.c_str())))
    {
        LogFormat(2, "ODBC Connection Error. %s", failed->Describe().GetString());
        return false;
    }
    if (!OpenConnection(sourceStep.sourceEnvironment, sourceStep.sourceConnection, "Connecting to",
                        sourceStep.sourceDsn.c_str(), sourceStep.sourceUser.c_str(), sourceStep.sourcePassword.c_str(),
                        sourceStep.sourceDsnArchitecture, "ODBC Connection Error"))
    {
        DisconnectSource();
        return false;
    }
    LogMessage("Connected (1)...", 9);

    // The driver name and version, and the database name, DBMS name and version, are joined
    // without separators. Detection works from these two texts.
    const CString driverText = InfoText(sourceStep.sourceConnection.Handle(), SQL_DRIVER_NAME)
                               + InfoText(sourceStep.sourceConnection.Handle(), SQL_DRIVER_VER);
    const CString dbmsText = InfoText(sourceStep.sourceConnection.Handle(), SQL_DATABASE_NAME)
                             + InfoText(sourceStep.sourceConnection.Handle(), SQL_DBMS_NAME)
                             + InfoText(sourceStep.sourceConnection.Handle(), SQL_DBMS_VER);
    SetSourceDatabase(DetectSourceDatabase(dbmsText.GetString(), driverText.GetString()));
    LogMessage(dbmsText.GetString(), 9);
    return true;
}

// Allocates the target environment and opens the target connection. For DB2 it takes the server
// name from the live connection, and it aborts when a kind that needs a server still has none.
bool CLoader::ConnectODBCTarget()
{
    LogMessage("Starting ConnectODBCTarget", 9);
    LogMessage("Allocating Environment", 9);
    if (const auto failed = targetStep.targetEnvironment.Allocate(CString(targetStep.targetDsn.c_str())))
    {
        LogFormat(2, "ODBC Connection Error. %s", failed->Describe().GetString());
        return false;
    }
    if (!OpenConnection(targetStep.targetEnvironment, targetStep.targetConnection, "Connecting to",
                        targetStep.targetDsn.c_str(), targetStep.targetUser.c_str(), targetStep.targetPassword.c_str(),
                        targetStep.targetDsnArchitecture, "ODBC Connection Error"))
    {
        DisconnectTarget();
        return false;
    }
    LogMessage("Connected (1)...", 9);

    if (targetStep.targetKind == Quorvelant::DatabaseDb2)
    {
        // DB2's server is the data source name, or the database name when that is empty. Either
        // one overwrites whatever LookUpTargetConnection put in metaDatabase.
        CString server = InfoText(targetStep.targetConnection.Handle(), SQL_DATA_SOURCE_NAME);
        if (server.GetLength() < 1)
        {
            server = InfoText(targetStep.targetConnection.Handle(), SQL_DATABASE_NAME);
        }
        metaDatabase = server;
        LogFormat(9, "Database Server %s", metaDatabase.GetString());
    }
    if (NeedsTargetServer(targetStep.targetKind))
    {
        if (metaDatabase.IsEmpty())
        {
            {
                std::lock_guard<std::mutex> lock(logLock);
                errorText.Assign("Failed to determine target server. Aborted");
            }
            status = -2;
            LogMessage("Failed to determine target server. Aborted", 2);
            return false;
        }
    }
    return true;
}

// All names share the work folder and the base "zmx_<table><sequence>", with no separator between
// the two. For example, folder "/w/", table "orders" and sequence 3 give "/w/zmx_orders3.ctl",
// ".aud", ".err" and ".bat" (or ".ps1").
void CLoader::BuildExportFileNames(bool usePowerShell, CString& controlFile, CString& auditFile, CString& errorFile,
                                   CString& scriptFile, CString& exportDataFile, CString& triggerFile) const
{
    const CString folder(workFiles.workDirectory.c_str());
    CString base;
    base.Format("zmx_%s%d", exportInfo.tableName.GetString(), sequence);
    controlFile = folder + base + ".ctl";
    auditFile = folder + base + ".aud";
    errorFile = folder + base + ".err";
    scriptFile = folder + base + "." + (usePowerShell ? "ps1" : "bat");

    // The export record keeps its patterns: a generated export script turns their tokens into its own
    // variables, which the run's values would otherwise have replaced already.
    const auto fileIn = [&](const CString& name, const CString& path) {
        // An empty export path uses the work folder. An empty name gives the shared base with
        // ".dat". Otherwise the name's pattern is expanded with the run's sequence.
        const CString directory = path.IsEmpty() ? folder : path;
        if (name.IsEmpty())
        {
            return directory + base + ".dat";
        }
        return directory + Quorvelant::ExpandFileNamePattern(name, sequence);
    };
    exportDataFile = fileIn(exportInfo.fileName, exportInfo.filePath);
    triggerFile = fileIn(exportInfo.triggerName, exportInfo.triggerPath);
}
