/*
 * Tests the loader's repository connection against a per-test repository. ConnectTo fills the
 * loader's meta fields, and ConnectODBCDW must succeed before WriteParameter is called.
 * DisconnectMetadata runs before the repository table is read back, and it must clear the
 * environment slot and both connection handles. The pure helpers need no database and are checked
 * from tables: FormatParameterWriteStatement for each repository kind, DetectRepositoryDatabase,
 * RepositoryNamesFor and DetectSourceDatabase. Failure cases check what reaches lastMessage and
 * runLog, and that the password never appears in either.
 */
#include "CLoaderProbe.h"

#include "loader/DatabaseDetection.h"
#include "metadata/MetadataConnectionSettings.h"
#include "metadata/ParameterStatement.h"
#include "tests/fixtures/repository/TestRepository.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <string>

using ::testing::HasSubstr;
using ::testing::Not;

namespace
{
// Copies the repository's data source, user and schema prefix into the fields ConnectODBCDW reads,
// so it must run before that call. The architecture is set to 64-bit explicitly because a loader
// starts at 32-bit, as the run entry tests show.
void ConnectTo(CLoaderProbe& loader, const TestRepository& repository)
{
    loader.metaDsn = repository.DataSource();
    loader.metaUserName = TestRepository::User();
    loader.metaPassword = "unused";
    loader.metaSchema = TestRepository::SchemaPrefix();
    loader.metaDsnArchitecture = Quorvelant::Architecture64;
}
} // namespace

TEST(RepositoryConnectionRepositoryTest, PostgresRepositoryRunsAsKind4AndRecordsItsSettings)
{
    TestRepository repository("eng_connect");
    LoaderFixture f;
    ConnectTo(*f.loader, repository);

    // Streaming the run log on failure puts the driver's own message into the test output.
    ASSERT_TRUE(f.loader->ConnectODBCDW()) << f.loader->runLog.c_str();
    EXPECT_NE(f.environmentSlot, nullptr);
    // Kind 4 is the fallback that DetectRepositoryDatabase gives to any DBMS text matching none of
    // the SQL Server, Oracle or DB2 patterns.
    EXPECT_EQ(f.loader->repositoryKind, 4);
    EXPECT_EQ(f.loader->statementTerminator, ";");
    EXPECT_THAT(f.loader->repositoryDbmsText.c_str(), HasSubstr("PostgreSQL"));

    // Database "yvdmeta" is the schema text before its point and the owner is the connecting user,
    // as RepositoryNamesFor gives for a repository that is not SQL Server.
    const MetadataConnectionSettings& settings = GetMetadataConnectionSettings();
    EXPECT_EQ(settings.dataSource, repository.DataSource().c_str());
    EXPECT_EQ(settings.database, "yvdmeta");
    EXPECT_EQ(settings.schemaPrefix, "yvdmeta.");
    EXPECT_EQ(settings.owner, "postgres");
    EXPECT_EQ(settings.terminator, ";");
    EXPECT_EQ(settings.databaseType, 4);

    // Both metadata connections and the environment slot must be released so a later ConnectODBCDW
    // starts from nothing.
    EXPECT_TRUE(f.loader->DisconnectMetadata());
    EXPECT_EQ(f.environmentSlot, nullptr);
    EXPECT_EQ(f.loader->metaConnection1.Handle(), nullptr);
    EXPECT_EQ(f.loader->metaConnection2.Handle(), nullptr);
}

TEST(RepositoryConnectionRepositoryTest, UnreachableRepositoryLogsTheDriversErrorAndReleasesItsHandles)
{
    LoaderFixture f;
    // No driver manager entry has this name; IM002 is the ODBC state for a data source name that
    // is not found.
    f.loader->metaDsn = "yvd_no_such_source";
    f.loader->metaUserName = "postgres";
    f.loader->metaPassword = "Pw-s3cret";
    f.loader->metaDsnArchitecture = Quorvelant::Architecture64;

    EXPECT_FALSE(f.loader->ConnectODBCDW());
    EXPECT_THAT(f.loader->lastMessage.c_str(), HasSubstr("ODBC Connection Error. IM002. "));
    EXPECT_THAT(f.loader->runLog.c_str(), HasSubstr("Connecting to yvd_no_such_source as user postgres\r\n"));
    // The connect line names the data source and user, but never the password, even when the
    // connection fails.
    EXPECT_THAT(f.loader->runLog.c_str(), Not(HasSubstr("s3cret")));
    // A failed connect still releases the environment handle.
    EXPECT_EQ(f.environmentSlot, nullptr);
}

TEST(RepositoryConnectionRepositoryTest, ParameterWriteReachesTheTableThroughTheProcedureWithQuotesIntact)
{
    TestRepository repository("eng_param");
    LoaderFixture f;
    ConnectTo(*f.loader, repository);
    ASSERT_TRUE(f.loader->ConnectODBCDW()) << f.loader->runLog.c_str();

    // A value that would end the literal early and run a statement of its own.
    const std::string value = "O'Brien'); DELETE FROM dss_parameter; --";
    // FormatParameterWriteStatement doubles each quote in the name, value and comment. The whole
    // text therefore reaches the procedure as one literal, and the comment's own quote survives as
    // well.
    f.loader->WriteParameter("ldcust_0", value.c_str(), "it's the row count");
    // The procedure matches names without regard to case and replaces the value.
    f.loader->WriteParameter("demoparameter", "new value", "");
    f.loader->DisconnectMetadata();

    // Status 1 means the run still counts as successful after both writes.
    EXPECT_EQ(f.loader->status, 1);
    EXPECT_THAT(f.loader->runLog.c_str(), Not(HasSubstr("Write error")));
    // ORDER BY 1 puts "DemoParameter" before "ldcust_0". The existing row keeps its stored
    // spelling while its value is replaced, and an empty comment comes back empty.
    EXPECT_EQ(repository.Query("SELECT dss_parameter_name, dss_parameter_value, dss_parameter_comments "
                               "FROM dss_parameter ORDER BY 1"),
              "DemoParameter|new value|\nldcust_0|" + value + "|it's the row count");
}

TEST(RepositoryConnectionRepositoryTest, FailedParameterWriteIsLoggedAndDoesNotFailTheRun)
{
    TestRepository repository("eng_param_fail");
    LoaderFixture f;
    ConnectTo(*f.loader, repository);
    ASSERT_TRUE(f.loader->ConnectODBCDW()) << f.loader->runLog.c_str();
    // Dropping the procedure after connecting makes the next call fail at the database; 42883 is
    // the PostgreSQL state for an undefined function.
    repository.Execute("DROP PROCEDURE qvparameterwrite");

    f.loader->WriteParameter("ldcust_0", "12", "");
    f.loader->DisconnectMetadata();

    // A failed parameter write is reported in lastMessage, but status stays 1.
    EXPECT_EQ(f.loader->status, 1);
    EXPECT_THAT(f.loader->lastMessage.c_str(), HasSubstr("Parameter ( dss_parameter ) Write error 42883. "));
}

TEST(ParameterStatement, EachRepositoryDialectCallsTheProcedureWithQuotesDoubled)
{
    // Kind 2 uses Exec and no schema. Kind 3 puts the schema text before the name exactly as
    // given. Kind 4 uses Call and no schema. Kind 5 wraps the call in ODBC escape braces with a
    // return marker, and its terminator is given empty.
    const struct
    {
        int kind;
        const char* schema;
        const char* terminator;
        const char* expected;
    } cases[] = {
        {2, "dbo.", ";", "Exec QvParameterWrite 'ld_0','O''Hara','at 01/02/26 10:00:00 ';"},
        {3, "DWH.", ";", "Call DWH.QvParameterWrite('ld_0','O''Hara','at 01/02/26 10:00:00 ');"},
        // A DB2 schema given without its point names another procedure: kept as given.
        {3, "DWH", ";", "Call DWHQvParameterWrite('ld_0','O''Hara','at 01/02/26 10:00:00 ');"},
        {4, "yvdmeta.", ";", "Call QvParameterWrite('ld_0','O''Hara','at 01/02/26 10:00:00 ');"},
        {5, "DWH.", "", "{?=Call QvParameterWrite('ld_0','O''Hara','at 01/02/26 10:00:00 ')}"},
    };
    for (const auto& c : cases)
    {
        // Labels any failure with the kind under test.
        SCOPED_TRACE(c.kind);
        EXPECT_EQ(
            FormatParameterWriteStatement(c.kind, c.schema, c.terminator, "ld_0", "O'Hara", "at 01/02/26 10:00:00 "),
            c.expected);
    }
}

TEST(ParameterStatement, TextsAreCutToTheirLimitsBeforeTheQuotesAreDoubled)
{
    // The 300-character name is cut to 256. The value is 3999 'v' plus four quotes; it is cut to
    // 4000 characters, which leaves one quote, and that quote is then doubled to two. A null
    // comment becomes an empty literal.
    const std::string name(300, 'n');
    const std::string value = std::string(3999, 'v') + "''''";
    const CString sql = FormatParameterWriteStatement(4, "", ";", name.c_str(), value.c_str(), nullptr);
    EXPECT_EQ(sql,
              "Call QvParameterWrite('" + std::string(256, 'n') + "','" + std::string(3999, 'v') + "'''," + "'');");
}

TEST(DatabaseDetection, RepositoryKindFromTheDriversTexts)
{
    // The patterns are searched in the order SQL Server, Oracle, DB2, in the DBMS text or the
    // driver name. Anything else, PostgreSQL and Teradata included, falls to kind 4.
    const struct
    {
        const char* dbms;
        const char* driver;
        int kind;
    } cases[] = {
        {"salesMicrosoft SQL Server15.00", "msodbcsql17.so17.10", 2},
        {"ORCLOracleOracle Database 19c", "libsqora.so19.1", 5},
        // SQL Server wins over Oracle, Oracle over DB2.
        {"x Oracle SQL Server", "", 2},
        {"x Oracle DB2", "", 5},
        {"SAMPLEDB2/LINUXX866011.05", "libdb2o.so", 3},
        {"warehouse", "IBM DB2 ODBC DRIVER", 3},
        {"yvdrepoPostgreSQL15.0", "psqlodbcw.so13.02", 4},
        {"dbcTeradata17.10", "tdata.so", 4},
        // Case matters: "sql server" is none of the patterns.
        {"sql server", "", 4},
    };
    for (const auto& c : cases)
    {
        SCOPED_TRACE(c.dbms);
        EXPECT_EQ(DetectRepositoryDatabase(c.dbms, c.driver).kind, c.kind);
    }
    // Teradata shares kind 4, so a separate flag marks it; here it is found from the DBMS text
    // alone.
    EXPECT_TRUE(DetectRepositoryDatabase("dbcTeradata17.10", "").isTeradata);
}

TEST(DatabaseDetection, RepositoryNamesFromTheSchemaText)
{
    // With the SQL Server flag, "sales.dbo." splits at its first point: database before it, prefix
    // after it, and owner as that prefix without its point. The user is not used.
    const RepositoryNames sqlServer = RepositoryNamesFor(true, "loader", "sales.dbo.");
    EXPECT_EQ(sqlServer.database, "sales");
    EXPECT_EQ(sqlServer.schemaPrefix, "dbo.");
    EXPECT_EQ(sqlServer.owner, "dbo");

    // Without the flag, the database is the text before the point, the prefix is the whole text,
    // and the owner is the user.
    const RepositoryNames db2 = RepositoryNamesFor(false, "loader", "DWH.");
    EXPECT_EQ(db2.database, "DWH");
    EXPECT_EQ(db2.schemaPrefix, "DWH.");
    EXPECT_EQ(db2.owner, "loader");

    // A 300-character schema with no point yields a database capped at 258 characters rather than
    // an error.
    EXPECT_EQ(RepositoryNamesFor(false, "u", CString(std::string(300, 'd'))).database.GetLength(), 258);
}

TEST(DatabaseDetection, SourceKindIsTheFirstMatchInOrder)
{
    // Here Oracle is tested before DB2, so "Oracle DB2" gives Oracle. Driver names alone can
    // select DB2 or Teradata, and PostgreSQL and SQLite both fall to Other.
    const struct
    {
        const char* dbms;
        const char* driver;
        SourceDatabase kind;
    } cases[] = {
        {"dbOracle DB2", "", SourceDatabase::Oracle},
        {"salesSQL Server", "", SourceDatabase::SqlServer},
        {"x", "libdb2.so", SourceDatabase::Db2},
        {"x", "TDATA.DLL", SourceDatabase::Teradata},
        {"xOpenEdge Progress", "", SourceDatabase::Progress},
        {"Text files", "", SourceDatabase::Text},
        {"yvdsourcePostgreSQL15.0", "psqlodbcw.so", SourceDatabase::Other},
        {"test.sqliteSQLite3.40", "sqlite3odbc.so", SourceDatabase::Other},
    };
    for (const auto& c : cases)
    {
        SCOPED_TRACE(c.dbms);
        EXPECT_EQ(DetectSourceDatabase(c.dbms, c.driver), c.kind);
    }
}
