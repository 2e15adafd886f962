/*
 * Builds the load group of a script's variables and adds twelve named entries to the environment.
 * A copy of the target connection gets a database id chosen by the object's effective database
 * type, and the connection cache resolves server, port, database and login from that copy. A
 * staging database and a schema prefix are then picked per database type. TGT_DSN, TGT_DBID and
 * the DSN architecture are read from the target's own connection, not from the adjusted copy.
 */
#include "loader/LoadVariableGroup.h"

#include "rdbms/DatabaseType.h"

using namespace Quorvelant;

void AddLoadVariables(ScriptEnvironment& environment, bool unixForm, const structZmxObject& object,
                      const structZmxTarget& target, const structZmxLoadInfo* load,
                      Quorvelant::TargetAccess::ITargetConnectionCache& connections)
{
    const structZmxConnection& targetConnection = target.connection;
    structZmxConnection copy = targetConnection;
    switch (object.effectiveDatabaseType)
    {
    // Teradata looks up the target's database when the object has a target key above 0, otherwise
    // the object's own database.
    case DatabaseTeradata: copy.databaseId = object.targetKey > 0 ? target.database : object.database; break;
    // Oracle resolves its details with no database id at all.
    case DatabaseOracle: copy.databaseId.Empty(); break;
    case DatabaseGreenplum:
        // Greenplum keeps the connection's own id unless the target names a database.
        if (!target.database.IsEmpty())
            copy.databaseId = target.database;
        break;
    default: break;
    }
    CString server, port, database, user, password;
    // Empty details are a valid outcome: the group still names every variable.
    connections.GetConnectionDetails(copy, server, port, database, user, password);
    // The test is on the copy's databaseType, not the object's effective type. When a wallet user
    // is set, that user and its wallet reference replace the resolved login.
    if (copy.databaseType == DatabaseTeradata && !copy.logins.plainWalletUser.IsEmpty())
    {
        user = copy.logins.plainWalletUser;
        password = copy.logins.walletReference;
    }

    CString tempDatabase;
    switch (object.effectiveDatabaseType)
    {
    case DatabaseTeradata:
        // Load method 6 stages in the target's temp database, or the object's index tablespace
        // when the target names none. Any other method, or an absent load, uses the object's temp
        // database.
        if (load && load->loadMethod == 6)
            tempDatabase = target.tempDatabase.IsEmpty() ? object.indexTablespace : target.tempDatabase;
        else
            tempDatabase = object.tempDatabase;
        break;
    case DatabasePdw:
        // Without pdwUseStage, TEMP_DB stays empty for PDW. With it, the SSIS stage database is
        // used, or the resolved database when that is unset.
        if (load && load->pdwUseStage)
            tempDatabase = targetConnection.attributes.ssisStageDatabase.IsEmpty()
                               ? database
                               : targetConnection.attributes.ssisStageDatabase;
        break;
    default: break;
    }

    CString schema = object.schema;
    // Only SQL Server and Oracle get the trailing dot, so "dbo" becomes "dbo."; an empty schema
    // stays empty.
    if (!schema.IsEmpty()
        && (object.effectiveDatabaseType == DatabaseSqlServer || object.effectiveDatabaseType == DatabaseOracle))
        schema += ".";

    // Only the value 1 means 64-bit; any other value yields "32".
    const CString architecture = targetConnection.attributes.odbcDsnArchitecture == 1 ? "64" : "32";
    environment.AddNamed(unixForm, "LOAD_FULLNAME", object.qualifiedName, false, true);
    // The parent's name is used when the object has one, otherwise its own name.
    environment.AddNamed(unixForm, "LOAD_TABLE", object.parentName.IsEmpty() ? object.name : object.parentName, false,
                         true);
    environment.AddNamed(unixForm, "LOAD_SCHEMA", schema, false, true);
    environment.AddNamed(unixForm, "LOAD_DB", database, false, true);
    environment.AddNamed(unixForm, "TEMP_DB", tempDatabase, false, true);
    environment.AddNamed(unixForm, "TGT_DSN", targetConnection.odbcSource, false, true);
    environment.AddNamed(unixForm, "TGT_SERVER", server, false, true);
    environment.AddNamed(unixForm, "TGT_DBPORT", port, false, true);
    environment.AddNamed(unixForm, "TGT_DBID", targetConnection.databaseId, false, true);
    // The login and the password are the only entries passed with true as the fourth argument.
    environment.AddNamed(unixForm, "TGT_USER", user, true, true);
    environment.AddNamed(unixForm, "TGT_PWD", password, true, true);
    environment.AddNamed(unixForm, "TGT_DSN_ARCH", architecture, false, true);
}
