/*
 * Fills a structZmxObject from the metadata repository over ODBC. GetObject clears the record,
 * then either reads the object row directly, or first reads a source-mapping row to find its
 * parent table. ReadObject then reads the object row, its details, its default database or schema
 * and its artificial key, and builds the qualified names last, once database and schema are
 * settled. Failures leave their message in the reader's errorText. Questions that only the target
 * can answer go through the run's target-connection cache, and each path that succeeds gives its
 * connection back.
 */
#include "OdbcClientLib/QvOdbcApi.h"
#include "metadata/CZmxMetaCom.h"
#include "metadata/ITargetConnectionCache.h"
#include "metadata/MetaColumn.h"
#include "metadata/MetaQueries.h"
#include "metadata/MetadataConnectionSettings.h"
#include "metadata/NameTables.h"
#include "metadata/records/structZmxConnection.h"
#include "metadata/records/structZmxObject.h"
#include "rdbms/DatabaseType.h"
#include "rdbms/ObjectType.h"

#include <array>
#include <memory>

using enum Quorvelant::DatabaseType;
using enum Quorvelant::ObjectType;

namespace
{
// Teradata and Hive have no schemas of their own: the database stands in for one.
bool UsesDatabaseAsSchema(int databaseType)
{
    switch (databaseType)
    {
    case DatabaseTeradata:
    case DatabaseHive: return true;
    default: return false;
    }
}

// Tabular, Teradata and Hive have no schema level, so QualifyNames adds no empty schema part for
// them.
bool HasSchemas(int databaseType)
{
    switch (databaseType)
    {
    case DatabaseTabular: return false;
    default: return !UsesDatabaseAsSchema(databaseType);
    }
}

// Oracle, and SQL Server and DB2 for views, load objects by "schema.name".
bool LoadsBySchemaAndName(int databaseType, int objectType)
{
    switch (databaseType)
    {
    case DatabaseOracle: return true;
    case DatabaseSqlServer:
    case DatabaseDb2: return IsViewObjectType(objectType);
    default: return false;
    }
}

bool NamesProceduresBySchema(int databaseType)
{
    switch (databaseType)
    {
    case DatabaseSqlServer:
    case DatabaseGreenplum:
    case DatabasePdw: return true;
    default: return false;
    }
}

bool EndsStatementsWithSemicolon(int databaseType)
{
    switch (databaseType)
    {
    case DatabaseOracle:
    case DatabaseHive: return false;
    default: return true;
    }
}

// Retro objects keep no history of their own.
bool IsRetroObjectType(int objectType)
{
    switch (objectType)
    {
    case ObjectRetro:
    case ObjectRetroCopy: return true;
    default: return false;
    }
}

bool HasNoDetails(int objectType)
{
    switch (objectType)
    {
    case ObjectProcedure:
    case ObjectHostScript:
    case ObjectTemplate:
    case ObjectIndex:
    case ObjectConnection:
    case ObjectGroup:
    case ObjectCube:
    case ObjectCubeVirtual:
    case ObjectReport:
    case ObjectOlapCube:
    case ObjectOlapDimension:
    case ObjectOlapRole: return true;
    default: return false;
    }
}

// Only the two-double-quote encapsulation setting turns on quoting of database and schema parts.
bool IsQuotedEncapsulation(const ZmxTargetOptions& options)
{
    return options.encapsulation == "\"\"";
}

// Appends a database or schema part: enclosed in double quotes when the target asks for it, trailing
// blanks cut, then ".".
void AppendNamePart(CString& name, const CString& part, bool enclose)
{
    // With enclose false, name "DW." and part "SALES  " give "DW.SALES.".
    name += enclose ? "\"" + part + "\"" : part;
    name.TrimRight();
    name += ".";
}

// The qualified and schema-qualified names: the database part where asked (followed by an empty schema
// part, "db..name", where asked and no schema follows), the schema part, then the name.
void QualifyNames(structZmxObject& object, bool enclose, bool withDatabase, bool emptySchemaPart)
{
    // With database "DW", no schema, emptySchemaPart true and name "ORDERS", the result is
    // "DW..ORDERS" and "ORDERS"; with schema "dbo" it is "DW.dbo.ORDERS" and "dbo.ORDERS".
    object.qualifiedName.Empty();
    object.schemaQualifiedName.Empty();
    if (withDatabase && !object.database.IsEmpty())
    {
        AppendNamePart(object.qualifiedName, object.database, enclose);
        if (emptySchemaPart && object.schema.IsEmpty())
            object.qualifiedName += ".";
    }
    if (!object.schema.IsEmpty())
    {
        AppendNamePart(object.qualifiedName, object.schema, enclose);
        AppendNamePart(object.schemaQualifiedName, object.schema, enclose);
    }
    object.qualifiedName += object.name;
    object.schemaQualifiedName += object.name;
}

void BuildQualifiedObjectNames(structZmxObject& object, const ZmxTargetOptions& options)
{
    const int type = object.effectiveDatabaseType;
    // A Teradata object with no target key is named database.name, never quoted and without a
    // schema, and both names are the same.
    if (type == DatabaseTeradata && object.targetKey <= 0)
    {
        object.qualifiedName.Empty();
        if (!object.database.IsEmpty())
        {
            CString database = object.database;
            database.TrimRight();
            object.qualifiedName = database + ".";
        }
        object.qualifiedName += object.name;
        object.schemaQualifiedName = object.qualifiedName;
    }
    else
    {
        QualifyNames(object, IsQuotedEncapsulation(options), true, HasSchemas(type));
    }

    // Oracle names carry no database part, so the qualified name is the schema-qualified one.
    if (object.databaseType == DatabaseOracle)
        object.qualifiedName = object.schemaQualifiedName;

    // For a SQL Server view with schema "dbo" and name "V1", loadName is "dbo.V1"; a SQL Server
    // table instead takes the full qualified name.
    if (LoadsBySchemaAndName(object.databaseType, object.objType))
        object.loadName = object.schema.IsEmpty() ? object.name : object.schema + "." + object.name;
    else
        object.loadName = object.qualifiedName;
}

// Procedures on SQL Server, Greenplum and Parallel Data Warehouse are named by schema (and database).
void BuildProcedureNames(structZmxObject& object, const ZmxTargetOptions& options)
{
    // Only Greenplum puts the database in front. Because emptySchemaPart is true, a missing schema
    // still gives "db..name".
    QualifyNames(object, IsQuotedEncapsulation(options), object.databaseType == DatabaseGreenplum, true);
    object.loadName = object.qualifiedName;
}

// objKey and name survive because GetObject reads them as inputs; objType is cleared. The
// terminator and the effective database type start from the metadata connection's settings. Fields
// not set here, such as isView, displayName, tempDatabase and docs, keep their earlier values
// until a later step sets them.
void ResetObjectRecord(structZmxObject& object)
{
    const MetadataConnectionSettings& settings = GetMetadataConnectionSettings();
    object.valid = false;
    object.objType = 0;
    object.typeName.Empty();
    object.qualifiedName.Empty();
    object.loadName.Empty();
    object.schemaQualifiedName.Empty();
    object.connectKey = 0;
    object.targetKey = 0;
    object.databaseType = 0;
    object.terminator = settings.terminator;
    object.effectiveDatabaseType = settings.databaseType;
    object.shortName.Empty();
    object.description.Empty();
    object.database.Empty();
    object.schema.Empty();
    object.owner.Empty();
    object.tablespace.Empty();
    object.indexTablespace.Empty();
    object.artificialKeyColumn.Empty();
    object.artificialKeyDataType.Empty();
    object.usesSequence = false;
    object.sequenceName.Empty();
    object.qualifiedSequenceName.Empty();
    object.getKey = 0;
    object.buildKey = 0;
    object.updateKey = 0;
    object.scriptKey = 0;
    object.typeInd.Empty();
    object.isHistory = false;
    object.isTypeR = false;
    // -1 marks no parent; only FinishSourceMapping fills the parent fields.
    object.parentObjKey = -1;
    object.parentObjType = -1;
    object.parentName.Empty();
    object.parentTypeInd.Empty();
}

// Holds the source-mapping row while the parent table is read, because ReadObject overwrites the
// record's name, keys and descriptions.
struct SourceMapping
{
    int key = 0;
    CString tableName;
    CString shortName;
    CString description;
    int buildKey = 0;
    int updateKey = 0;
};

// The record becomes the source mapping, with the table it belongs to as its parent.
void FinishSourceMapping(structZmxObject& object, const SourceMapping& mapping)
{
    // The parent fields must be copied before the table's key, type, name and type indicator are
    // overwritten.
    object.parentObjKey = object.objKey;
    object.objKey = mapping.key;
    object.parentObjType = object.objType;
    object.objType = 69;
    object.typeName = GetTableTypeName(69, CString(), 0);
    object.parentName = object.name;
    object.name = mapping.tableName;
    object.shortName = mapping.shortName;
    object.description = mapping.description;
    object.buildKey = mapping.buildKey;
    object.updateKey = mapping.updateKey;
    object.parentTypeInd = object.typeInd;
    object.typeInd = GetTableTypeName(69, CString(), 0);
}
} // namespace

// Records already typed as source mappings take lookup kind 1; everything else takes kind 0.
// Database resolution is always off here.
ObjectLookupResult CZmxMetaCom::FindObject(structZmxObject& object, bool quiet, bool basicOnly)
{
    ObjectLookup lookup;
    lookup.kind = object.objType == ObjectSourceMapping ? 1 : 0;
    lookup.quiet = quiet;
    lookup.basicOnly = basicOnly;
    lookup.resolveDatabase = false;
    return GetObject(object, lookup);
}

ObjectLookupResult CZmxMetaCom::GetObject(structZmxObject& object, const ObjectLookup& lookup)
{
    // The reset clears objType, so FindObject has to choose the kind before calling.
    ResetObjectRecord(object);

    if (lookup.kind == 0)
    {
        // ReadObject looks up by key when objKey is 1 or more, and otherwise by the name.
        if (object.objKey <= 0 && object.name.IsEmpty())
        {
            errorText = "No Object Key or Name Provided for GetObject";
            return Failed;
        }
        return ReadObject(object, lookup);
    }
    if (lookup.kind != 1)
    {
        errorText = "Invalid Object Lookup Type for GetObject";
        return Failed;
    }
    if (object.objKey <= 0)
    {
        errorText = "No Source Mapping Key for GetObject";
        return Failed;
    }

    SourceMapping mapping;
    mapping.key = object.objKey;
    MetaIntColumn parentKey, buildKey, updateKey;
    MetaTextColumn tableName(64), shortName(64), description(256);
    int rows = 0;
    // rows counts the callback calls. Each fetched row overwrites the values taken, so if there
    // are several rows the last one stands.
    const bool read = RunQuery(
        BuildSourceMappingQuery(mapping.key),
        [&](SQLHSTMT statement) {
            parentKey.Bind(statement, 1);
            tableName.Bind(statement, 2);
            shortName.Bind(statement, 3);
            description.Bind(statement, 4);
            buildKey.Bind(statement, 5);
            updateKey.Bind(statement, 6);
        },
        [&] {
            ++rows;
            // The mapping's parent key replaces objKey, so the following ReadObject reads the
            // table the mapping belongs to.
            object.objKey = parentKey.Value();
            mapping.tableName = tableName.Text();
            mapping.shortName = shortName.Text();
            mapping.description = description.Text();
            mapping.buildKey = buildKey.Value();
            mapping.updateKey = updateKey.Value();
        },
        "Attempt to find source mapping has failed!\n", "Attempt to read source mapping has failed!\n");
    if (!read)
        return Failed;
    if (rows == 0)
    {
        errorText.Format("Referenced source mapping (key - %d) could not be found.", mapping.key);
        return NotFound;
    }

    // Emptying the name keeps the table look-up on the parent key alone.
    object.name.Empty();
    ObjectLookup table = lookup;
    table.kind = 0;
    const ObjectLookupResult result = ReadObject(object, table);
    // The record is turned into the source mapping whatever ReadObject returned, and that result
    // is passed on.
    FinishSourceMapping(object, mapping);
    return result;
}

ObjectLookupResult CZmxMetaCom::ReadObject(structZmxObject& object, const ObjectLookup& lookup)
{
    const MetadataConnectionSettings& settings = GetMetadataConnectionSettings();
    // Look-ups by name are made in upper case.
    if (object.objKey < 1)
        object.name.MakeUpper();

    MetaIntColumn key, type, targetKey, connectKey, dbType;
    MetaTextColumn name(64), database(1024), schema(1024), connectionDatabase(1024), targetAttributes(4000);
    int rows = 0;
    const bool read = RunQuery(
        BuildObjectRowQuery(object.objKey, object.name, lookup.resolveDatabase),
        [&](SQLHSTMT statement) {
            key.Bind(statement, 1);
            name.Bind(statement, 2);
            type.Bind(statement, 3);
            targetKey.Bind(statement, 4);
            connectKey.Bind(statement, 5);
            dbType.Bind(statement, 6);
            database.Bind(statement, 7);
            schema.Bind(statement, 8);
            connectionDatabase.Bind(statement, 9);
            targetAttributes.Bind(statement, 10);
        },
        [&] { ++rows; }, "Attempt to find object target info has failed!\n",
        "Attempt to read object info has failed!\n");
    if (!read)
        return Failed;
    if (rows == 0)
    {
        if (object.objKey >= 1)
            errorText.Format("Referenced object (key - %d) could not be found.", object.objKey);
        else
            errorText.Format("Referenced object (%s) could not be found.", object.name.GetString());
        return NotFound;
    }

    // A local database type stands for the metadata connection's own type.
    const int objectDatabaseType = dbType.Value() == DatabaseLocal ? settings.databaseType : dbType.Value();
    object.name = name.Text();
    object.objKey = key.Value();
    object.objType = type.Value();
    object.typeName = GetObjectTypeName(object.objType);
    // Set from the type every time, so that a record used for a view before does not stay one.
    object.isView = IsViewObjectType(object.objType);
    object.connectKey = connectKey.Value();
    object.targetKey = targetKey.Value();
    object.databaseType = objectDatabaseType;
    object.effectiveDatabaseType = objectDatabaseType;
    object.terminator = EndsStatementsWithSemicolon(objectDatabaseType) ? ";" : "";
    object.database = database.Text();
    // Hive schemas are dropped; GetObjectSchema uses the database for Hive instead.
    object.schema = objectDatabaseType == DatabaseHive ? CString() : schema.Text();

    ZmxTargetOptions options;
    options.attributes = targetAttributes.Text();
    ParseTargetOptions(options);
    object.owner = options.owner;
    object.tempDatabase = options.tempDatabase;
    // Teradata is left without the connection's database; it gets its database from the tablespace
    // or from the target later.
    if (object.database.IsEmpty() && objectDatabaseType != DatabaseTeradata)
        object.database = connectionDatabase.Text();

    // A basic look-up stops here, so the qualified names, details and tempDatabase default stay as
    // the reset left them.
    if (lookup.basicOnly)
    {
        object.valid = true;
        return Found;
    }

    if (object.tempDatabase.IsEmpty())
        object.tempDatabase = object.database;
    // Indexes and procedures are named by their bare name. Both are in HasNoDetails, so they
    // return just below.
    if (object.objType == ObjectIndex)
    {
        object.qualifiedName = object.name;
        object.loadName = object.name;
        object.schemaQualifiedName = object.name;
    }
    if (object.objType == ObjectProcedure)
    {
        object.qualifiedName = object.name;
        object.loadName = object.name;
        object.schemaQualifiedName = object.name;
        if (NamesProceduresBySchema(objectDatabaseType))
            BuildProcedureNames(object, options);
    }
    if (HasNoDetails(object.objType))
    {
        object.valid = true;
        return Found;
    }

    if (!ReadObjectDetails(object))
        return Failed;

    // With no target, Teradata takes its database from the tablespace, and its temp database from
    // the tablespace for exports or from the index tablespace otherwise. Every other type replaces
    // the schema it read with its default schema.
    if (object.targetKey <= 0)
    {
        if (objectDatabaseType == DatabaseTeradata)
        {
            object.tempDatabase = object.objType == ObjectExport ? object.tablespace : object.indexTablespace;
            object.database = object.tablespace;
            object.schema.Empty();
        }
        else
        {
            GetDefaultSchema(object.schema, objectDatabaseType, -1);
        }
    }

    // Still empty here means the target itself is asked; if that fails, the database stays empty.
    if (objectDatabaseType == DatabaseTeradata && object.database.IsEmpty())
        ReadTeradataDefaultDatabase(object);

    if (object.schema.IsEmpty())
    {
        switch (objectDatabaseType)
        {
        case DatabaseSqlServer:
        case DatabaseOracle: GetDefaultSchema(object.schema, objectDatabaseType, -1); break;
        // Only Greenplum is asked over the object's own connection; SQL Server and Oracle have
        // fixed defaults.
        case DatabaseGreenplum: GetDefaultSchema(object.schema, objectDatabaseType, object.connectKey); break;
        default: break;
        }
    }

    if (HasArtificialKey(object.objType) && !ReadArtificialKey(object))
        return Failed;

    // This runs last because the names depend on the final database, schema and database type.
    BuildQualifiedObjectNames(object, options);
    object.valid = true;
    return Found;
}

bool CZmxMetaCom::ReadObjectDetails(structZmxObject& object)
{
    // Column 11 is bound only so the fetch lines up; its value is not taken.
    MetaTextColumn shortName(64), displayName(64), description(256), schema(64), tablespace(64), tablespace2(64);
    MetaIntColumn buildKey, updateKey, getKey, scriptKey, fifthKey;
    MetaTextColumn typeInd(1);
    // Sixteen 4000-character buffers are bound to columns 13 to 28 and copied into object.docs in
    // the same order.
    std::array<std::unique_ptr<MetaTextColumn>, 16> docs;
    for (auto& doc : docs)
        doc = std::make_unique<MetaTextColumn>(4000);

    int rows = 0;
    const bool read = RunQuery(
        BuildObjectDetailQuery(object.objKey, object.objType),
        [&](SQLHSTMT statement) {
            shortName.Bind(statement, 1);
            displayName.Bind(statement, 2);
            description.Bind(statement, 3);
            schema.Bind(statement, 4);
            tablespace.Bind(statement, 5);
            tablespace2.Bind(statement, 6);
            buildKey.Bind(statement, 7);
            updateKey.Bind(statement, 8);
            getKey.Bind(statement, 9);
            scriptKey.Bind(statement, 10);
            fifthKey.Bind(statement, 11);
            typeInd.Bind(statement, 12);
            for (SQLUSMALLINT n = 0; n < 16; ++n)
                docs[n]->Bind(statement, static_cast<SQLUSMALLINT>(13 + n));
        },
        [&] {
            ++rows;
            for (size_t n = 0; n < docs.size(); ++n)
                object.docs[n] = docs[n]->Text();
            object.typeInd = typeInd.Text();
            object.buildKey = buildKey.Value();
            object.updateKey = updateKey.Value();
            object.getKey = getKey.Value();
            object.scriptKey = scriptKey.Value();
            // An indicator of "H" or "C" marks history, except for the two retro types. Both flags
            // are only ever set to true, so the reset is what clears them.
            if ((object.typeInd == "H" || object.typeInd == "C") && !IsRetroObjectType(object.objType))
                object.isHistory = true;
            if (object.typeInd == "R")
                object.isTypeR = true;
        },
        "Attempt to find object additional info has failed!\n", "Attempt to read object additional info has failed!\n");
    if (!read)
        return false;
    // No detail row is a failure, and ReadObject reports it as Failed.
    if (rows == 0)
    {
        errorText = "The specified object detail could not be found.";
        return false;
    }
    // The text fields come from the last fetched row.
    object.displayName = displayName.Text();
    object.description = description.Text();
    object.shortName = shortName.Text();
    object.tablespace = tablespace.Text();
    object.indexTablespace = tablespace2.Text();
    return true;
}

bool CZmxMetaCom::ReadArtificialKey(structZmxObject& object)
{
    MetaTextColumn columnName(64), dataType(256), sequence(4000);
    int rows = 0;
    const bool read = RunQuery(
        BuildArtificialKeyQuery(object.objKey, object.objType),
        [&](SQLHSTMT statement) {
            columnName.Bind(statement, 1);
            dataType.Bind(statement, 2);
            sequence.Bind(statement, 3);
        },
        [&] { ++rows; }, "Attempt to find artificial key column has failed!\n",
        "Attempt to read artificial key column info has failed!\n");
    if (!read)
        return false;
    // An object without an artificial key row is not an error; its key fields stay empty.
    if (rows == 0)
        return true;

    object.artificialKeyColumn = columnName.Text();
    object.artificialKeyColumn.TrimRight();
    object.artificialKeyDataType = dataType.Text();
    CString upperType = object.artificialKeyDataType;
    upperType.MakeUpper();
    // The type is matched in upper case, so "serial4" becomes "SERIAL4" and turns the sequence
    // off.
    object.usesSequence =
        SupportsSequences(object.databaseType) && !IsViewObjectType(object.objType) && upperType.Find("SERIAL") < 0;
    object.sequenceName = sequence.Text();
    if (object.sequenceName.IsEmpty())
        object.sequenceName = object.shortName + "_seq";

    CString qualified;
    const int type = object.databaseType;
    // Database "DW" with no schema gives "DW..ORD_seq" on SQL Server and "DW.ORD_seq" on Teradata.
    // Oracle skips the database, giving "SCOTT.ORD_seq" for schema "SCOTT".
    if (!object.database.IsEmpty() && type != DatabaseOracle)
    {
        qualified = object.database + ".";
        if (!UsesDatabaseAsSchema(type) && object.schema.IsEmpty())
            qualified += ".";
    }
    if (!object.schema.IsEmpty())
        qualified += object.schema + ".";
    object.qualifiedSequenceName = qualified + object.sequenceName;
    return true;
}

void CZmxMetaCom::ReadTeradataDefaultDatabase(structZmxObject& object)
{
    // Asked of the object's target. Without the run's target-connection cache, as when the cache has no
    // connection to give, the database stays empty and the look-up goes on.
    if (!targetOperations)
        return;
    int slot = 0;
    SQLHENV environment = SQL_NULL_HENV;
    SQLHDBC connection = SQL_NULL_HDBC;
    SQLHSTMT statement = SQL_NULL_HSTMT;
    if (!targetOperations->GetConnection(object.connectKey, slot, environment, connection, statement))
        return;

    const CString& owner = GetMetadataConnectionSettings().owner;
    CString sql = BuildDefaultDatabaseQuery(owner);
    MetaTextColumn defaultDatabase(30);
    defaultDatabase.Bind(statement, 1);
    const SQLRETURN executed = QvOdbc::SQLExecDirectA(statement, reinterpret_cast<SQLCHAR*>(sql.GetBuffer()), SQL_NTS);
    // A failure is the cache's to report; it also gives the connection back.
    Quorvelant::TargetAccess::OdbcErrorReportOptions reportOptions;
    reportOptions.appendDriverMessage = false;
    reportOptions.releaseOnMissingTable = true;
    if (targetOperations->ReportOdbcError(slot, executed, sql, "Attempt to find default database has failed!\n",
                                          reportOptions))
        return;
    // Every row overwrites the database, so the last one fetched stands.
    while (true)
    {
        const SQLRETURN fetched = QvOdbc::SQLFetch(statement);
        if (fetched != SQL_SUCCESS && fetched != SQL_SUCCESS_WITH_INFO)
            break;
        object.database = defaultDatabase.Text();
    }
    // If no row came back, the configured owner is used as the database.
    if (object.database.IsEmpty())
        object.database = owner;
    object.database.TrimRight();
    targetOperations->ReleaseConnection(slot);
}

bool CZmxMetaCom::GetDefaultSchema(CString& schema, int databaseType, int connectKey)
{
    const MetadataConnectionSettings& settings = GetMetadataConnectionSettings();
    switch (databaseType)
    {
    // The fixed answers ignore connectKey and need no connection; any type not listed has no
    // default and returns false.
    case DatabaseSqlServer: schema = "dbo"; return true;
    case DatabaseDb2:
    case DatabaseTeradata: schema = settings.database; return true;
    case DatabaseOracle: schema = settings.userName; return true;
    case DatabaseHive: schema = "default"; return true;
    case DatabaseGreenplum:
    case DatabasePdw: break;
    default: return false;
    }

    // Greenplum and Parallel Data Warehouse are asked over the run's target-connection cache.
    if (!targetOperations)
        return false;
    int slot = 0;
    SQLHENV environment = SQL_NULL_HENV;
    SQLHDBC connection = SQL_NULL_HDBC;
    SQLHSTMT statement = SQL_NULL_HSTMT;
    if (!targetOperations->GetConnection(connectKey, slot, environment, connection, statement))
        return false;

    CString sql = BuildDefaultSchemaQuery(databaseType);
    // Room for schema names of any length the target allows.
    MetaTextColumn answer(1024);
    answer.Bind(statement, 1);
    // lastReturnCode is a member, so callers can inspect the last ODBC result after this returns.
    lastReturnCode = QvOdbc::SQLExecDirectA(statement, reinterpret_cast<SQLCHAR*>(sql.GetBuffer()), SQL_NTS);
    bool answered = lastReturnCode == SQL_SUCCESS || lastReturnCode == SQL_SUCCESS_WITH_INFO;
    while (answered)
    {
        lastReturnCode = QvOdbc::SQLFetch(statement);
        // SQL_NO_DATA is a normal end with answered still true; if no row came back, schema keeps
        // whatever value the caller passed in.
        if (lastReturnCode == SQL_NO_DATA)
            break;
        if (lastReturnCode != SQL_SUCCESS && lastReturnCode != SQL_SUCCESS_WITH_INFO)
        {
            answered = false;
            break;
        }
        schema = answer.Text();
    }
    schema.TrimRight();
    targetOperations->ReleaseConnection(slot);
    // A question the target could not answer is no default schema.
    return answered;
}

CString CZmxMetaCom::GetObjectSchema(const structZmxObject& object)
{
    const int type = object.effectiveDatabaseType;
    // Teradata and Hive keep their schema in the database field.
    CString schema = UsesDatabaseAsSchema(type) ? object.database : object.schema;
    if (schema.IsEmpty())
        GetDefaultSchema(schema, type, object.connectKey);
    return schema;
}

bool CZmxMetaCom::GetConnectionDatabase(int connectKey, CString& database)
{
    structZmxConnection connection;
    connection.connectKey = connectKey;
    // The connection record is read first, so that its name can appear in the error message below.
    if (!GetConnectionInfo(connection, false))
        return false;
    if (!targetOperations)
    {
        errorText.Format("The database of connection %s cannot be asked without a target connection.",
                         connection.name.GetString());
        return false;
    }
    CString server, port, user, password;
    // Only the database is passed back; the server, port, user and password are thrown away.
    return targetOperations->GetConnectionDetails(connection, server, port, database, user, password);
}
