/*
 * Runs CZmxMetaCom against a PostgreSQL repository. Covered are object look-ups by name, by key
 * and by source-mapping key; connection and target reads; the fixed set of statement slots;
 * reconnecting after a lost session; an unreachable data source; a parameter procedure called over
 * ODBC; and questions the reader passes to a TargetOperations cache. The fixture's Find helper
 * keeps the look-up outcome in result, so a test can check both the returned record and the
 * outcome. Tests that call SetMetadataConnection build their reader after that call and restore
 * the fixture state through a fresh reader or SetUp.
 */
#include "OdbcClientLib/QvOdbcApi.h"
#include "RepositorySuite.h"
#include "loader/EmptyViewBase.h"
#include "loader/TargetOperations.h"
#include "metadata/CZmxMetaCom.h"
#include "metadata/MetaQueries.h"
#include "metadata/MetadataConnectionSettings.h"
#include "metadata/records/structZmxConnection.h"
#include "metadata/records/structZmxObject.h"
#include "metadata/records/structZmxTarget.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>

namespace
{
// Passed as a template argument to RepositorySuite, so it needs static storage.
constexpr char SuiteName[] = "reader";

// Object look-ups and connection reads on a real PostgreSQL repository, which the reader treats as
// kind 4 (the Teradata dialect).
class MetaComReaderTest : public RepositorySuite<SuiteName>
{
protected:
    // The third FindObject argument, when true, stops after the object row, as
    // FailuresOfTheDetailStep shows. Find always passes false for both flags and returns the
    // record by value, so result is the only way to see the outcome.
    structZmxObject Find(const char* name)
    {
        structZmxObject object;
        object.name = name;
        result = reader->FindObject(object, false, false);
        return object;
    }

    // Starts as Failed, so a test that reads result before any Find sees a failure, not a leftover
    // Found.
    ObjectLookupResult result = Failed;
};
} // namespace

TEST_F(MetaComReaderTest, FindsALoadTableByNameInAnyCase)
{
    // The mixed-case name matches the lower-case row, and the record comes back with the stored
    // spelling.
    const structZmxObject object = Find("Load_Customer");
    ASSERT_EQ(result, Found) << reader->errorText;
    EXPECT_TRUE(object.valid);
    EXPECT_EQ(object.objKey, 100);
    EXPECT_EQ(object.objType, 8);
    EXPECT_EQ(object.name, "load_customer");
    EXPECT_EQ(object.typeName, "Load Table");
    EXPECT_EQ(object.targetKey, 1);
    EXPECT_EQ(object.connectKey, 1);
    EXPECT_EQ(object.databaseType, 4); // the connection has no type: the repository's
    EXPECT_EQ(object.terminator, ";");
    EXPECT_EQ(object.database, "yvdload");
    EXPECT_EQ(object.tempDatabase, "yvdload");
    // qualifiedName and loadName are the database, a dot and the name: "yvdload" + "." +
    // "load_customer".
    EXPECT_EQ(object.qualifiedName, "yvdload.load_customer");
    EXPECT_EQ(object.loadName, "yvdload.load_customer");
    EXPECT_EQ(object.shortName, "ldcust");
    EXPECT_EQ(object.description, "Customers from the source");
    EXPECT_EQ(object.docs[0], "Loaded every night.");
    EXPECT_EQ(object.typeInd, ""); // load tables have no type indicator column
    // The last statement is the kind-4 detail statement, as it ran.
    EXPECT_EQ(reader->lastStatement, BuildObjectDetailQuery(100, 8));
    EXPECT_EQ(reader->errorText, "");
}

TEST_F(MetaComReaderTest, UnknownNameIsNotFoundWithItsStatement)
{
    // Before failing, the look-up upper-cases the name it was given, and that form stays in the
    // record and the error text.
    const structZmxObject object = Find("no_such_object");
    EXPECT_EQ(result, NotFound);
    EXPECT_FALSE(object.valid);
    EXPECT_EQ(object.name, "NO_SUCH_OBJECT");
    EXPECT_EQ(reader->errorText, "Referenced object (NO_SUCH_OBJECT) could not be found.");
    // The name is compared as UPPER(oo_name) against the upper-cased literal, which is what makes
    // look-ups ignore case.
    EXPECT_EQ(reader->lastStatement,
              "SELECT oo_obj_key, oo_name, oo_type_key, coalesce(dt_target_key,0)  , dc_obj_key, dc_db_type_ind, "
              "dt_database, dt_schema, dc_database_id, dt_tgt_attributes  FROM yvdmeta.qv_obj_object LEFT JOIN "
              "yvdmeta.qv_dbc_target ON dt_target_key = oo_target_key LEFT JOIN yvdmeta.qv_dbc_connect ON dc_obj_key "
              "= dt_connect_key WHERE UPPER(oo_name) = 'NO_SUCH_OBJECT' ;");
}

TEST_F(MetaComReaderTest, QuotesInNamesAreData)
{
    repository->Execute("INSERT INTO qv_obj_object (oo_obj_key, oo_name, oo_type_key, oo_target_key) "
                        "VALUES (1001, 'o''brien', 11, NULL)");
    // "O'Brien" becomes 'O''BRIEN' in the statement, which equals UPPER('o''brien').
    structZmxObject object = Find("O'Brien");
    EXPECT_EQ(result, Found) << reader->errorText;
    EXPECT_EQ(object.objKey, 1001);
    EXPECT_EQ(object.name, "o'brien");

    // A name that tries to widen the condition matches nothing.
    Find("x' OR '1'='1");
    // If the quote reached the statement undoubled, the condition would hold for every row and the
    // look-up would find something.
    EXPECT_EQ(result, NotFound);
}

TEST_F(MetaComReaderTest, KeyWinsOverName)
{
    structZmxObject object;
    object.objKey = 200;
    object.name = "load_customer";
    // With both set, key 200 decides, and the given name is overwritten with the stored one.
    EXPECT_EQ(reader->FindObject(object, false, false), Found) << reader->errorText;
    EXPECT_EQ(object.name, "dim_customer");

    object.objKey = 9999;
    EXPECT_EQ(reader->FindObject(object, false, false), NotFound);
    // A failed look-up by key names the key, not the name the record still holds.
    EXPECT_EQ(reader->errorText, "Referenced object (key - 9999) could not be found.");
}

TEST_F(MetaComReaderTest, DimensionWithArtificialKeyAndTargetOwner)
{
    const structZmxObject object = Find("dim_customer");
    ASSERT_EQ(result, Found) << reader->errorText;
    EXPECT_EQ(object.objType, 6);
    EXPECT_EQ(object.typeInd, "D");
    EXPECT_EQ(object.displayName, "Customer");
    EXPECT_EQ(object.owner, "dwowner");
    EXPECT_EQ(object.database, "yvddw");
    EXPECT_EQ(object.indexTablespace, ""); // the dimension header has no second tablespace
    EXPECT_EQ(object.artificialKeyColumn, "dim_customer_key");
    EXPECT_EQ(object.artificialKeyDataType, "integer");
    EXPECT_FALSE(object.usesSequence); // not a database with sequences
    EXPECT_EQ(object.sequenceName, "dcust_seq");
    // Same rule as qualifiedName: the database, a dot, then the sequence name.
    EXPECT_EQ(object.qualifiedSequenceName, "yvddw.dcust_seq");
    EXPECT_EQ(object.qualifiedName, "yvddw.dim_customer");
    EXPECT_FALSE(object.isView);
}

TEST_F(MetaComReaderTest, SourceMappingComesBackWithItsTable)
{
    structZmxObject object;
    // With objType 69, objKey is read as a source-mapping key. The parent fields come from
    // dimension 200, which owns the mapping.
    object.objType = 69;
    object.objKey = 7;
    ASSERT_EQ(reader->FindObject(object, false, false), Found) << reader->errorText;
    EXPECT_EQ(object.objKey, 7);
    EXPECT_EQ(object.objType, 69);
    EXPECT_EQ(object.typeName, "Source Mapping");
    EXPECT_EQ(object.name, "dim_customer_src");
    EXPECT_EQ(object.shortName, "dcsrc");
    EXPECT_EQ(object.parentObjKey, 200);
    EXPECT_EQ(object.parentObjType, 6);
    EXPECT_EQ(object.parentName, "dim_customer");
    EXPECT_EQ(object.parentTypeInd, "D");
    EXPECT_EQ(object.database, "yvddw");

    structZmxObject missing;
    missing.objType = 69;
    missing.objKey = 8;
    EXPECT_EQ(reader->FindObject(missing, false, false), NotFound);
    EXPECT_EQ(reader->errorText, "Referenced source mapping (key - 8) could not be found.");
}

// An object with no target takes its database and temporary database from lt_tablespace and
// lt_tablespace2, and its schema stays empty.
TEST_F(MetaComReaderTest, TeradataObjectWithoutTargetUsesItsTablespaces)
{
    repository->Execute("INSERT INTO qv_obj_object (oo_obj_key, oo_name, oo_type_key, oo_target_key) "
                        "VALUES (1002, 'stage_free', 8, NULL);"
                        "INSERT INTO qv_load_tab (lt_obj_key, lt_short_name, lt_tablespace, lt_tablespace2) "
                        "VALUES (1002, 'sf', 'tsdata', 'tstemp')");
    const structZmxObject object = Find("stage_free");
    ASSERT_EQ(result, Found) << reader->errorText;
    EXPECT_EQ(object.database, "tsdata");
    EXPECT_EQ(object.tempDatabase, "tstemp");
    EXPECT_EQ(object.schema, "");
    EXPECT_EQ(object.qualifiedName, "tsdata.stage_free");
}

TEST_F(MetaComReaderTest, FailuresOfTheDetailStep)
{
    repository->Execute("INSERT INTO qv_obj_object (oo_obj_key, oo_name, oo_type_key, oo_target_key) "
                        "VALUES (1003, 'no_header', 8, 1), (1004, 'a_file', 19, 1)");
    Find("no_header");
    // Object 1003 has a row in qv_obj_object but none in qv_load_tab, so the object step succeeds
    // and the detail step finds nothing.
    EXPECT_EQ(result, Failed);
    EXPECT_EQ(reader->errorText, "The specified object detail could not be found.");

    // A kind without tables keeps its placeholders and the repository refuses the statement.
    Find("a_file");
    EXPECT_EQ(result, Failed);
    EXPECT_EQ(reader->errorText, "Attempt to find object additional info has failed!\n");
    // The statement still holds an unreplaced table-name placeholder, which the check finds in
    // lastStatement.
    EXPECT_NE(reader->lastStatement.Find("qv_ZAAA_tab"), -1);

    // basicOnly stops after the object row.
    structZmxObject object;
    object.name = "no_header";
    object.displayName = "kept";
    // With the third argument true the look-up succeeds even for an object whose detail read
    // fails. Fields only the detail step fills keep their prior values: displayName stays "kept"
    // and shortName stays empty.
    EXPECT_EQ(reader->FindObject(object, false, true), Found);
    EXPECT_TRUE(object.valid);
    EXPECT_EQ(object.displayName, "kept");
    EXPECT_EQ(object.shortName, "");
}

TEST_F(MetaComReaderTest, RefusedLookups)
{
    structZmxObject object;
    // Neither key nor name is set, so the look-up refuses before running any statement.
    EXPECT_EQ(reader->FindObject(object, false, false), Failed);
    EXPECT_EQ(reader->errorText, "No Object Key or Name Provided for GetObject");
    ObjectLookup lookup;
    lookup.kind = 1;
    // Lookup kind 1 needs a source-mapping key, and the record has none.
    EXPECT_EQ(reader->GetObject(object, lookup), Failed);
    EXPECT_EQ(reader->errorText, "No Source Mapping Key for GetObject");
    lookup.kind = 2;
    object.objKey = 100;
    // Kind 2 is refused as an invalid lookup type even though objKey is set.
    EXPECT_EQ(reader->GetObject(object, lookup), Failed);
    EXPECT_EQ(reader->errorText, "Invalid Object Lookup Type for GetObject");
}

TEST_F(MetaComReaderTest, ConnectionsByNameKeyAndDataWarehouse)
{
    structZmxConnection dataWarehouse;
    // A record with neither key nor name reads the data-warehouse connection: key 1, with target
    // keys 1 and 2.
    ASSERT_TRUE(reader->GetConnectionInfo(dataWarehouse, false)) << reader->errorText;
    EXPECT_EQ(dataWarehouse.connectKey, 1);
    EXPECT_EQ(dataWarehouse.name, "DataWarehouse");
    EXPECT_EQ(dataWarehouse.connectionType, 1);
    EXPECT_TRUE(dataWarehouse.attributes.isDataWarehouse);
    EXPECT_EQ(dataWarehouse.targetKeys, (std::set<int32_t>{1, 2}));
    EXPECT_EQ(dataWarehouse.databaseType, 4);

    structZmxConnection source;
    source.name = "source";
    // The lower-case "source" finds the connection stored as "Source".
    ASSERT_TRUE(reader->GetConnectionInfo(source, true)) << reader->errorText;
    EXPECT_EQ(source.connectKey, 2);
    EXPECT_EQ(source.name, "Source");
    EXPECT_EQ(source.connectionType, 2);
    EXPECT_EQ(source.odbcSource, "yvd_source");
    EXPECT_EQ(source.databaseId, "yvdsource");
    EXPECT_EQ(source.logins.odbcUser, "postgres");
    EXPECT_TRUE(source.targetKeys.empty());

    structZmxConnection unix;
    unix.connectKey = 3;
    ASSERT_TRUE(reader->GetConnectionInfo(unix, false)) << reader->errorText;
    EXPECT_EQ(unix.connectionType, 3);
    EXPECT_EQ(unix.databaseType, 1);
    EXPECT_EQ(unix.terminalKind, "ssh");
    EXPECT_EQ(unix.sshPath, "/usr/bin/ssh");
    EXPECT_EQ(unix.attributes.scriptShell, "/bin/ksh");

    structZmxConnection missing;
    missing.name = "o'neil";
    EXPECT_FALSE(reader->GetConnectionInfo(missing, false));
    // As with objects, the name is upper-cased, and stays so when the read fails.
    EXPECT_EQ(missing.name, "O'NEIL");
    EXPECT_EQ(reader->errorText, "The specified connection could not be found.");
}

TEST_F(MetaComReaderTest, TargetsWithTheirConnection)
{
    structZmxTarget target;
    target.targetKey = 2;
    ASSERT_TRUE(reader->GetTargetInfo(target)) << reader->errorText;
    EXPECT_EQ(target.name, "dw_target");
    EXPECT_EQ(target.database, "yvddw");
    EXPECT_EQ(target.owner, "dwowner");
    EXPECT_EQ(target.tempDatabase, "yvddw");
    EXPECT_EQ(target.connection.connectKey, 1);
    EXPECT_EQ(target.connection.name, "DataWarehouse");

    repository->Execute("INSERT INTO qv_dbc_target (dt_target_key, dt_name) VALUES (1005, 'no_connection')");
    structZmxTarget loose;
    loose.targetKey = 1005;
    // A target with no connection of its own is still read, and gets the data-warehouse
    // connection, key 1.
    ASSERT_TRUE(reader->GetTargetInfo(loose)) << reader->errorText;
    EXPECT_EQ(loose.connection.connectKey, 1); // the data-warehouse connection

    structZmxTarget missing;
    missing.targetKey = 9999;
    EXPECT_FALSE(reader->GetTargetInfo(missing));
    EXPECT_EQ(reader->errorText, "The specified target could not be found.");
}

TEST_F(MetaComReaderTest, StatementSlots)
{
    int slots[7] = {};
    SQLHENV environment = SQL_NULL_HENV;
    SQLHDBC connection = SQL_NULL_HDBC;
    SQLHSTMT statements[7] = {};
    // Slots are handed out in order 0 to 5. The seventh request fails with the text checked below,
    // so the reader has six slots.
    for (int i = 0; i < 6; ++i)
    {
        ASSERT_TRUE(reader->GetMetaStatement(slots[i], environment, connection, statements[i])) << reader->errorText;
        EXPECT_EQ(slots[i], i);
    }
    EXPECT_FALSE(reader->GetMetaStatement(slots[6], environment, connection, statements[6]));
    EXPECT_EQ(reader->errorText, "No Statements available for meta connectivity. Please contact Support.");

    // A slot given back comes out again with its statement, closed and usable.
    EXPECT_TRUE(reader->ReleaseMetaStatement(2));
    int slot = -1;
    SQLHSTMT statement = SQL_NULL_HSTMT;
    ASSERT_TRUE(reader->GetMetaStatement(slot, environment, connection, statement));
    EXPECT_EQ(slot, 2);
    EXPECT_EQ(statement, statements[2]);
    CString sql = "SELECT 1";
    EXPECT_EQ(QvOdbc::SQLExecDirectA(statement, reinterpret_cast<SQLCHAR*>(sql.GetBuffer()), SQL_NTS), SQL_SUCCESS);
    // Releasing all six empties the pool again before the failed look-ups below.
    for (int i = 0; i < 6; ++i)
        reader->ReleaseMetaStatement(i);

    // Failing readers give their slots back.
    for (int i = 0; i < 8; ++i)
        Find("a_name_that_is_missing");
    structZmxTarget target;
    target.targetKey = 1;
    // Eight failed look-ups are more than the six slots, so this read finds a slot only if each
    // failure released the one it took.
    EXPECT_TRUE(reader->GetTargetInfo(target)) << reader->errorText;
}

TEST_F(MetaComReaderTest, LostConnectionIsReplaced)
{
    Find("load_customer");
    ASSERT_EQ(result, Found);
    // Ends every other session on this database, including the reader's own connection, but not
    // the repository's session that runs this statement.
    repository->Execute("SELECT pg_terminate_backend(pid) FROM pg_stat_activity "
                        "WHERE datname = current_database() AND pid <> pg_backend_pid()");
    // The read that meets the lost connection fails; the next one connects afresh.
    Find("load_customer");
    // Up to two more tries are allowed, so the test does not depend on exactly which read notices
    // the lost connection.
    for (int attempt = 0; attempt < 2 && result != Found; ++attempt)
        Find("load_customer");
    EXPECT_EQ(result, Found) << reader->errorText << reader->sqlState;
}

TEST_F(MetaComReaderTest, UnreachableRepository)
{
    // The data source name matches none the driver manager knows, so the connection attempt fails.
    SetMetadataConnection("yvd_no_such_source", "someone", "secret-password", "x", "x.", "someone", 4, 1);
    CZmxMetaCom unreachable;
    structZmxObject object;
    object.name = "load_customer";
    EXPECT_EQ(unreachable.FindObject(object, false, false), Failed);
    const CString prefix = "ODBC Meta Connection failed. someone on yvd_no_such_source (64bit) -The error returned "
                           "from the odbc connection attempt is:\n ";
    EXPECT_EQ(unreachable.errorText.Left(prefix.GetLength()), prefix);
    // The message starts with the fixed prefix naming the user and data source, and the driver's
    // own text follows. The password is never included.
    EXPECT_GT(unreachable.errorText.GetLength(), prefix.GetLength()); // the driver's message follows
    EXPECT_EQ(unreachable.errorText.Find("secret-password"), -1);
    EXPECT_EQ(unreachable.lastStatement, "Meta Connect");
    // After a failed connect, slot 0 holds no connection.
    EXPECT_EQ(unreachable.connections[0], nullptr);
}

TEST_F(MetaComReaderTest, ParameterProcedureWritesThroughOdbc)
{
    int slot = 0;
    SQLHENV environment = SQL_NULL_HENV;
    SQLHDBC connection = SQL_NULL_HDBC;
    SQLHSTMT statement = SQL_NULL_HSTMT;
    ASSERT_TRUE(reader->GetMetaStatement(slot, environment, connection, statement)) << reader->errorText;
    // The call as a Teradata-kind repository makes it: no schema before the procedure's name.
    for (const char* call : {"Call QvParameterWrite('RowCount','1','first');",
                             "Call QvParameterWrite('ROWCOUNT','it''s 42','load_customer');"})
    {
        CString sql = call;
        // Each call runs as a plain statement on a slot's handle.
        EXPECT_EQ(QvOdbc::SQLExecDirectA(statement, reinterpret_cast<SQLCHAR*>(sql.GetBuffer()), SQL_NTS), SQL_SUCCESS)
            << call;
        // Closing the cursor between calls lets the same handle run the next statement.
        QvOdbc::SQLFreeStmt(statement, SQL_CLOSE);
    }
    reader->ReleaseMetaStatement(slot);
    // One row comes back: the second call, named 'ROWCOUNT', updated the 'RowCount' row made by
    // the first. It kept the first spelling of the name and took the new value with its doubled
    // quote and the new comments.
    EXPECT_EQ(repository->Query("SELECT dss_parameter_name, dss_parameter_value, dss_parameter_comments "
                                "FROM dss_parameter WHERE dss_parameter_name <> 'DemoParameter'"),
              "RowCount|it's 42|load_customer");
}

TEST_F(MetaComReaderTest, OracleSessionIdentifierIsSetWithItsQuotesDoubled)
{
    // A stand-in for the Oracle package records the identifiers it is given.
    const std::string role = "yvd_o'hara_" + repository->Database();
    repository->Execute("CREATE SCHEMA dbms_session;"
                        "CREATE TABLE dbms_session.calls (identifier text);"
                        "CREATE FUNCTION dbms_session.set_identifier(name text) RETURNS integer LANGUAGE sql AS "
                        "$$ INSERT INTO dbms_session.calls VALUES (name) RETURNING 0 $$;"
                        "CREATE ROLE \""
                        + role + "\" LOGIN SUPERUSER;");
    CString roleName = role.c_str();
    // The role is both the user and the owner here, and repository kind 5 is what makes the reader
    // call dbms_session.set_identifier.
    SetMetadataConnection(repository->DataSource().c_str(), roleName, "unused", "yvdmeta", "yvdmeta.", roleName, 5, 1);
    {
        CZmxMetaCom oracle;
        int slot = 0;
        SQLHENV environment = SQL_NULL_HENV;
        SQLHDBC connection = SQL_NULL_HDBC;
        SQLHSTMT statement = SQL_NULL_HSTMT;
        ASSERT_TRUE(oracle.GetMetaStatement(slot, environment, connection, statement)) << oracle.errorText;
        CString sql = "SELECT 1";
        EXPECT_EQ(QvOdbc::SQLExecDirectA(statement, reinterpret_cast<SQLCHAR*>(sql.GetBuffer()), SQL_NTS), SQL_SUCCESS);
        oracle.ReleaseMetaStatement(slot);
        // A statement reused from the slot is not set up again.
        ASSERT_TRUE(oracle.GetMetaStatement(slot, environment, connection, statement));
        oracle.ReleaseMetaStatement(slot);
    }
    // Exactly one recorded call, carrying the role's name with its quote intact: the reused
    // statement did not set the identifier a second time.
    EXPECT_EQ(repository->Query("SELECT identifier FROM dbms_session.calls"), role);
    repository->Execute("DROP ROLE \"" + role + "\"");
}

TEST_F(MetaComReaderTest, TargetQuestionsGoThroughTheTargetConnectionCache)
{
    // A target connection that reaches the fixture database itself.
    const std::string dsn = repository->DataSource();
    // Target 1011 names no database, and the search path puts a schema name longer than 31
    // characters first.
    repository->Execute(
        "INSERT INTO qv_dbc_connect (dc_obj_key, dc_name, dc_type, dc_odbc_source, dc_extract_userid, "
        "dc_attributes) VALUES (1010, 'SelfTarget', 'O', '"
        + dsn
        + "', 'postgres', 'OdbcDsnArch~=2;64');"
          "INSERT INTO qv_dbc_target (dt_target_key, dt_connect_key, dt_name) VALUES (1011, 1010, 'self');"
          "INSERT INTO qv_obj_object (oo_obj_key, oo_name, oo_type_key, oo_target_key) "
          "  VALUES (1012, 'load_no_database', 8, 1011);"
          "INSERT INTO qv_load_tab (lt_obj_key, lt_short_name) VALUES (1012, 'lnd');"
          "CREATE SCHEMA a_default_schema_name_longer_than_thirty_one;"
          "ALTER DATABASE "
        + dsn
        + " SET search_path TO a_default_schema_name_longer_than_thirty_one, "
          "yvdmeta, public;");
    Quorvelant::TargetAccess::EmptyViewBase view;
    {
        // The cache and the reader point at each other while the block runs.
        Quorvelant::TargetAccess::TargetOperations cache(view);
        cache.metaCom = reader.get();
        reader->targetOperations = &cache;

        // A Teradata object whose target names no database takes the owner's default database.
        structZmxObject object = Find("load_no_database");
        ASSERT_EQ(result, Found) << reader->errorText;
        // Here the database comes from the owner's default database, found through the target
        // cache.
        EXPECT_EQ(object.database, "yvdload");
        EXPECT_EQ(object.qualifiedName, "yvdload.load_no_database");

        CString schema = "before";
        // The whole default schema name comes back, longer than 31 characters, without being cut
        // short.
        EXPECT_TRUE(reader->GetDefaultSchema(schema, 7, 1010));
        EXPECT_EQ(schema, "a_default_schema_name_longer_than_thirty_one");
        // A question the target cannot answer leaves the schema alone and says so.
        schema = "before";
        // Database type 11 gets no answer from the target, so the call returns false and the
        // schema keeps "before".
        EXPECT_FALSE(reader->GetDefaultSchema(schema, 11, 1010));
        EXPECT_EQ(schema, "before");

        CString database;
        EXPECT_TRUE(reader->GetConnectionDatabase(1010, database)) << reader->errorText;
        EXPECT_EQ(database, dsn.c_str());
        // Cleared before the cache goes out of scope at the end of the block.
        reader->targetOperations = nullptr;
    }
    // Restores the search path so later tests see the default schema order again.
    repository->Execute("ALTER DATABASE " + dsn + " SET search_path TO yvdmeta, public;");

    // With an owner the catalogue does not know, the owner itself.
    SetMetadataConnection(dsn.c_str(), "postgres", "unused", "yvdmeta", "yvdmeta.", "no_such_owner", 4, 1);
    // A new reader, built after the settings change, so the unknown owner is the one it uses.
    reader = std::make_unique<CZmxMetaCom>();
    Quorvelant::TargetAccess::TargetOperations cache(view);
    cache.metaCom = reader.get();
    reader->targetOperations = &cache;
    EXPECT_EQ(Find("load_no_database").database, "no_such_owner");
    // Both pointers are cleared before the reader is destroyed, so neither object is left pointing
    // at the other.
    reader->targetOperations = nullptr;
    cache.metaCom = nullptr;
    reader.reset();

    // Without a cache nothing is asked: the database stays empty and the schema has no default.
    SetUp();
    // SetUp gives a fresh reader with no target cache, so nothing fills in the database.
    EXPECT_EQ(Find("load_no_database").database, "");
    CString schema = "before";
    EXPECT_FALSE(reader->GetDefaultSchema(schema, 7, 1010));
    CString database;
    EXPECT_FALSE(reader->GetConnectionDatabase(1010, database));
}

// The driver manager refuses data-source names above 32 characters: a fixture repository's name stays
// within them, with room for a suffix, whatever the test calls it.
TEST(TestRepositoryName, AnyTestNameGivesAReachableDataSource)
{
    // A name of 60 letters plus spaces, a slash, dots and a dash, far above the 32-character
    // limit.
    const TestRepository repository(std::string(60, 'n') + " Name/With.Other-Signs");
    // The 7 leaves room for the "_cursor" suffix added below, so the extra data source fits under
    // the limit too.
    EXPECT_LE(repository.DataSource().size() + 7, TestRepository::MaxDataSourceLength) << repository.DataSource();
    const std::string cursor = repository.AddDataSource("_cursor", "UseDeclareFetch=1\n");
    for (const std::string& dataSource : {repository.DataSource(), cursor})
    {
        // Each reader is built after its data source is selected, so both names must actually
        // connect.
        UseFixtureRepository(dataSource);
        CZmxMetaCom reader;
        structZmxObject object;
        object.name = "load_customer";
        EXPECT_EQ(reader.FindObject(object, false, false), Found) << dataSource << ": " << reader.errorText;
    }
    // Two repositories given the same name still get different data sources.
    EXPECT_NE(TestRepository("same name").DataSource(), TestRepository("same name").DataSource());
}
