// The load, source and export variable groups of the scripts the engine runs: they read the run's records
// and the connection details, in either form of the script environment.
#include "loader/CLoader.h"

#include "loader/TargetOperations.h"
#include "metadata/CZmxMetaCom.h"
#include "rdbms/DatabaseType.h"
#include "rdbms/LoadMethod.h"

namespace
{
using namespace Quorvelant;

// Architecture 1 gives "64"; any other value, 0 included, gives "32".
CString ArchitectureText(int32_t architecture)
{
    return architecture == 1 ? "64" : "32";
}

// A Teradata connection with a wallet user logs on with the wallet's user and reference.
void ApplyWallet(const structZmxConnection& connection, CString& user, CString& password)
{
    // Both conditions must hold; otherwise the user and password from the connection details are
    // kept.
    if (connection.databaseType == DatabaseTeradata && !connection.logins.plainWalletUser.IsEmpty())
    {
        user = connection.logins.plainWalletUser;
        password = connection.logins.walletReference;
    }
}

// "dbo" on SQL Server or Oracle gives "dbo."; on any other type it stays "dbo", and an empty
// schema stays empty.
CString SchemaWithDot(const CString& schema, int32_t databaseType)
{
    return !schema.IsEmpty() && (databaseType == DatabaseSqlServer || databaseType == DatabaseOracle) ? schema + "."
                                                                                                      : schema;
}
} // namespace

// Connection details are read from a copy of the target connection whose database id is first set
// by the owner's effective type; the variables are then named in the requested form.
void CLoader::AddLoadVariables(ScriptEnvironment& environment, bool unixForm, const structZmxObject& owner,
                               const structZmxTarget& target, const structZmxLoadInfo* load)
{
    const structZmxConnection& connection = target.connection;
    structZmxConnection copy = connection;
    switch (owner.effectiveDatabaseType)
    {
    // Teradata takes the target's database when the owner has a target key above 0, otherwise the
    // owner's; Oracle clears it; Greenplum uses the target's database only when one is set.
    case DatabaseTeradata: copy.databaseId = owner.targetKey > 0 ? target.database : owner.database; break;
    case DatabaseOracle: copy.databaseId.Empty(); break;
    case DatabaseGreenplum:
        if (!target.database.IsEmpty())
        {
            copy.databaseId = target.database;
        }
        break;
    default: break;
    }
    CString server, port, database, user, password;
    // Empty details are a valid outcome: the group still names every variable.
    targetOperations->GetConnectionDetails(copy, server, port, database, user, password);
    ApplyWallet(copy, user, password);
    CString tempDatabase;
    if (owner.effectiveDatabaseType == DatabaseTeradata)
    {
        // A Teradata load with the script method uses the target's temp database, or the owner's
        // index tablespace when that is empty; other Teradata loads use the owner's temp database.
        tempDatabase = load != nullptr && load->loadMethod == LoadMethodTypeTWithScript
                           ? (target.tempDatabase.IsEmpty() ? owner.indexTablespace : target.tempDatabase)
                           : owner.tempDatabase;
    }
    else if (owner.effectiveDatabaseType == DatabasePdw && load != nullptr && load->pdwUseStage != 0)
    {
        // A staged PDW load uses the SSIS stage database, or the load database when none is set;
        // every other case leaves TEMP_DB empty.
        tempDatabase =
            connection.attributes.ssisStageDatabase.IsEmpty() ? database : connection.attributes.ssisStageDatabase;
    }
    environment.AddNamed(unixForm, "LOAD_FULLNAME", owner.qualifiedName, false, true);
    // The parent's name is used when one is set, so a child object loads under its parent's table
    // name.
    environment.AddNamed(unixForm, "LOAD_TABLE", owner.parentName.IsEmpty() ? owner.name : owner.parentName, false,
                         true);
    environment.AddNamed(unixForm, "LOAD_SCHEMA", SchemaWithDot(owner.schema, owner.effectiveDatabaseType), false,
                         true);
    environment.AddNamed(unixForm, "LOAD_DB", database, false, true);
    environment.AddNamed(unixForm, "TEMP_DB", tempDatabase, false, true);
    environment.AddNamed(unixForm, "TGT_DSN", connection.odbcSource, false, true);
    environment.AddNamed(unixForm, "TGT_SERVER", server, false, true);
    environment.AddNamed(unixForm, "TGT_DBPORT", port, false, true);
    // The database id comes from the original connection, so the adjustment above does not reach
    // it.
    environment.AddNamed(unixForm, "TGT_DBID", connection.databaseId, false, true);
    environment.AddNamed(unixForm, "TGT_USER", user, true, true);
    environment.AddNamed(unixForm, "TGT_PWD", password, true, true);
    environment.AddNamed(unixForm, "TGT_DSN_ARCH", ArchitectureText(connection.attributes.odbcDsnArchitecture), false,
                         true);
}

void CLoader::AddSourceVariables(ScriptEnvironment& environment, bool unixForm, const structZmxLoadInfo* load,
                                 const structZmxConnection& source)
{
    // A null load means no parallel transport, and SRC_SCHEMA is then empty.
    const bool parallelTransport = load != nullptr && load->loadMethod == LoadMethodTypeTWithScript;
    // A transport source uses the transport DSN and its load-script architecture in place of the
    // ODBC DSN and its architecture.
    const bool transportSource = parallelTransport && !source.attributes.tptOdbcSource.IsEmpty();
    structZmxConnection copy = source;
    if (copy.databaseType == DatabaseTeradata || copy.databaseType == DatabaseOracle)
    {
        copy.databaseId.Empty();
    }
    CString server, port, database, user, password;
    targetOperations->GetConnectionDetails(copy, server, port, database, user, password);
    ApplyWallet(copy, user, password);
    environment.AddNamed(unixForm, "SRC_DSN", transportSource ? source.attributes.tptOdbcSource : source.odbcSource,
                         false, true);
    environment.AddNamed(unixForm, "SRC_SERVER", server, false, true);
    environment.AddNamed(unixForm, "SRC_DBPORT", port, false, true);
    environment.AddNamed(unixForm, "SRC_DBID", source.databaseId, false, true);
    environment.AddNamed(unixForm, "SRC_DB", database, false, true);
    environment.AddNamed(unixForm, "SRC_SCHEMA", load != nullptr ? load->sourceSchema : CString(), false, true);
    if (parallelTransport)
    {
        // SRC_USERID is added only for parallel transport, with the same value as SRC_USER.
        environment.AddNamed(unixForm, "SRC_USERID", user, true, true);
    }
    environment.AddNamed(unixForm, "SRC_USER", user, true, true);
    environment.AddNamed(unixForm, "SRC_PWD", password, true, true);
    environment.AddNamed(unixForm, "SRC_DSN_ARCH",
                         ArchitectureText(transportSource ? source.attributes.tptLoadScriptArchitecture
                                                          : source.attributes.odbcDsnArchitecture),
                         false, true);
}

void CLoader::AddExportVariables(ScriptEnvironment& environment, bool unixForm, const structZmxObject& exported,
                                 const structZmxObject& source, const structZmxConnection& connection)
{
    structZmxConnection copy = connection;
    // The source object's database replaces the connection's before the details are read; SRC_DBID
    // below still reads the connection's own id.
    copy.databaseId = source.database;
    CString server, port, database, user, password;
    targetOperations->GetConnectionDetails(copy, server, port, database, user, password);
    ApplyWallet(copy, user, password);
    // For a PDW source, EXP_TABLE is the qualified name and EXP_SIMPLENAME carries the plain one;
    // other sources get the plain name and no EXP_SIMPLENAME.
    const bool fromPdw = source.effectiveDatabaseType == DatabasePdw;
    environment.AddNamed(unixForm, "EXP_NAME", exported.name, false, true);
    environment.AddNamed(unixForm, "EXP_FULLNAME", source.qualifiedName, false, true);
    if (fromPdw)
    {
        environment.AddNamed(unixForm, "EXP_SIMPLENAME", source.name, false, true);
    }
    environment.AddNamed(unixForm, "EXP_TABLE", fromPdw ? source.qualifiedName : source.name, false, true);
    environment.AddNamed(unixForm, "EXP_SCHEMA", SchemaWithDot(source.schema, source.effectiveDatabaseType), false,
                         true);
    environment.AddNamed(unixForm, "EXP_DB", database, false, true);
    // TEMP_DB carries the export's temp database only for a Teradata source and is empty
    // otherwise.
    environment.AddNamed(unixForm, "TEMP_DB",
                         source.effectiveDatabaseType == DatabaseTeradata ? exported.tempDatabase : CString(), false,
                         true);
    environment.AddNamed(unixForm, "SRC_DSN", connection.odbcSource, false, true);
    environment.AddNamed(unixForm, "SRC_SERVER", server, false, true);
    environment.AddNamed(unixForm, "SRC_DBPORT", port, false, true);
    environment.AddNamed(unixForm, "SRC_DBID", connection.databaseId, false, true);
    environment.AddNamed(unixForm, "SRC_USER", user, true, true);
    environment.AddNamed(unixForm, "SRC_PWD", password, true, true);
    environment.AddNamed(unixForm, "SRC_DSN_ARCH", ArchitectureText(connection.attributes.odbcDsnArchitecture), false,
                         true);
}

// Reads the target for the object's target key and the source connection for the source step's
// key, then adds both groups in the Unix form; if either lookup fails, nothing is added.
bool CLoader::AddTargetAndSourceVariables()
{
    structZmxTarget target;
    target.targetKey = object.targetKey;
    if (!metaCom->GetTargetInfo(target))
    {
        LogFormat(2, "Attempt to find target information has failed. %s", metaCom->errorText.GetString());
        return false;
    }
    structZmxConnection source;
    source.connectKey = sourceStep.sourceConnectionKey;
    if (!metaCom->GetConnectionInfo(source, false))
    {
        LogFormat(2, "Attempt to find source connection has failed. %s", metaCom->errorText.GetString());
        return false;
    }
    AddLoadVariables(scriptEnvironment, true, object, target, &loadInfo);
    AddSourceVariables(scriptEnvironment, true, &loadInfo, source);
    return true;
}
