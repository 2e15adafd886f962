// The load, source and export variable groups: names, order and values in both forms, the wallet rule, the
// temporary database and the data source by load method and database type.
#include "CLoaderProbe.h"

#include "loader/EmptyViewBase.h"
#include "loader/TargetOperations.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace
{
// Each test gets a fresh loader whose targetOperations is built over an empty view, plus an
// environment that the Add*Variables methods append to in order.
struct ScriptVariableGroups : LoaderFixture, testing::Test
{
    Quorvelant::TargetAccess::EmptyViewBase cacheView;
    Quorvelant::ScriptEnvironment environment;

    ScriptVariableGroups()
    {
        loader->targetOperations = std::make_unique<Quorvelant::TargetAccess::TargetOperations>(cacheView);
    }

    // Details come from the record itself when it names its server and database: no connection is made.
    static structZmxConnection Connection(int32_t type, const char* dsn, const char* server, const char* database)
    {
        // The port is fixed at 1025, and the extract password carries a quote, so the tests can
        // see that values are stored without doubling.
        structZmxConnection connection;
        connection.connectKey = 77;
        connection.databaseType = type;
        connection.odbcSource = dsn;
        connection.attributes.dbServer = server;
        connection.attributes.dbPort = "1025";
        connection.databaseId = database;
        connection.logins.plainExtractUser = "extract";
        connection.logins.plainExtractPassword = "extract'pw";
        return connection;
    }

    // Each entry is written as name=value, with " S" for a secret variable and " C" for one that
    // is not unconditional. One vector comparison then checks names, order, values and both flags.
    std::vector<std::string> Entries() const
    {
        std::vector<std::string> entries;
        for (const auto& variable : environment.Variables())
            entries.push_back(variable.name.str() + "=" + variable.value.str() + (variable.secret ? " S" : "")
                              + (variable.unconditional ? "" : " C"));
        return entries;
    }
};

TEST_F(ScriptVariableGroups, TeradataLoadOfMethodSixTakesTheWalletAndTheTargetsTemporaryDatabase)
{
    structZmxObject owner;
    owner.effectiveDatabaseType = 4;
    owner.targetKey = 5;
    owner.qualifiedName = "stage.load_x";
    owner.name = "load_x";
    owner.schema = "stage";
    owner.database = "objdb";
    owner.tempDatabase = "objtemp";
    owner.indexTablespace = "idx";
    structZmxTarget target;
    target.database = "tgtdb";
    target.connection = Connection(4, "TD", "tdhost", "tdpid");
    target.connection.logins.plainWalletUser = "walletuser";
    target.connection.logins.walletReference = "$tdwallet(ref)";
    target.connection.attributes.odbcDsnArchitecture = 1;
    structZmxLoadInfo load;
    load.loadMethod = 6;
    load.sourceSchema = "srcschema";

    // true selects the short names, and false prefixes ZMX_. With method 6 and a wallet reference,
    // the wallet user and reference become user and password. TEMP_DB takes the object's index
    // tablespace, and architecture 1 prints as 64.
    loader->AddLoadVariables(environment, true, owner, target, &load);
    EXPECT_EQ(Entries(), (std::vector<std::string>{
                             "LOAD_FULLNAME=stage.load_x", "LOAD_TABLE=load_x", "LOAD_SCHEMA=stage", "LOAD_DB=tgtdb",
                             "TEMP_DB=idx", "TGT_DSN=TD", "TGT_SERVER=tdhost", "TGT_DBPORT=1025", "TGT_DBID=tdpid",
                             "TGT_USER=walletuser S", "TGT_PWD=$tdwallet(ref) S", "TGT_DSN_ARCH=64"}));

    // Without a target of its own, the object's database; without method 6, the object's temporary database.
    environment.Clear();
    // Without a target key, LOAD_DB falls back to the object's database, and parentName replaces
    // the table name in LOAD_TABLE.
    owner.targetKey = 0;
    owner.parentName = "parent_x";
    target.tempDatabase = "tgttemp";
    // Null load info means method 6 is not in use, so TEMP_DB is the object's temporary database
    // rather than the target's "tgttemp".
    loader->AddLoadVariables(environment, false, owner, target, nullptr);
    const std::vector<std::string> entries = Entries();
    EXPECT_EQ(entries[0], "ZMX_LOAD_FULLNAME=stage.load_x");
    EXPECT_EQ(entries[1], "ZMX_LOAD_TABLE=parent_x");
    EXPECT_EQ(entries[3], "ZMX_LOAD_DB=objdb");
    EXPECT_EQ(entries[4], "ZMX_TEMP_DB=objtemp");
}

TEST_F(ScriptVariableGroups, SourceGroupTakesTheTransportSourceOnlyForMethodSix)
{
    structZmxConnection source = Connection(2, "SQLSRC", "sqlhost", "salesdb");
    source.attributes.tptOdbcSource = "TPTSRC";
    source.attributes.tptLoadScriptArchitecture = 1;
    structZmxLoadInfo load;
    load.loadMethod = 6;
    load.sourceSchema = "dbo";
    // Method 6 takes the transport DSN and its architecture and adds SRC_USERID.
    loader->AddSourceVariables(environment, true, &load, source);
    EXPECT_EQ(Entries(),
              (std::vector<std::string>{"SRC_DSN=TPTSRC", "SRC_SERVER=sqlhost", "SRC_DBPORT=1025", "SRC_DBID=salesdb",
                                        "SRC_DB=salesdb", "SRC_SCHEMA=dbo", "SRC_USERID=extract S",
                                        "SRC_USER=extract S", "SRC_PWD=extract'pw S", "SRC_DSN_ARCH=64"}));
    environment.Clear();
    // Without load info the plain DSN is used, the schema is empty, SRC_USERID is left out and the
    // architecture reads 32.
    loader->AddSourceVariables(environment, true, nullptr, source);
    EXPECT_EQ(Entries(), (std::vector<std::string>{"SRC_DSN=SQLSRC", "SRC_SERVER=sqlhost", "SRC_DBPORT=1025",
                                                   "SRC_DBID=salesdb", "SRC_DB=salesdb", "SRC_SCHEMA=",
                                                   "SRC_USER=extract S", "SRC_PWD=extract'pw S", "SRC_DSN_ARCH=32"}));
}

TEST_F(ScriptVariableGroups, ExportGroupNamesThePdwTableBothWays)
{
    structZmxObject exported;
    exported.name = "exp_sales";
    exported.tempDatabase = "exptemp";
    structZmxObject source;
    source.effectiveDatabaseType = 11;
    source.name = "sales";
    source.qualifiedName = "dw.dbo.sales";
    source.schema = "dbo";
    source.database = "dw";
    const structZmxConnection connection = Connection(11, "PDW", "pdwhost", "ignored");
    // For type 11, EXP_TABLE is the full name, EXP_SIMPLENAME is added and TEMP_DB is empty. The
    // connection's database id passes through unchanged.
    loader->AddExportVariables(environment, true, exported, source, connection);
    EXPECT_EQ(Entries(), (std::vector<std::string>{"EXP_NAME=exp_sales", "EXP_FULLNAME=dw.dbo.sales",
                                                   "EXP_SIMPLENAME=sales", "EXP_TABLE=dw.dbo.sales", "EXP_SCHEMA=dbo",
                                                   "EXP_DB=dw", "TEMP_DB=", "SRC_DSN=PDW", "SRC_SERVER=pdwhost",
                                                   "SRC_DBPORT=1025", "SRC_DBID=ignored", "SRC_USER=extract S",
                                                   "SRC_PWD=extract'pw S", "SRC_DSN_ARCH=32"}));

    // From Teradata: no simple name, the export's temporary database; a SQL Server schema gets its ".".
    for (const auto& [type, schema, temp] : {std::tuple{4, "dbo", "exptemp"}, std::tuple{2, "dbo.", ""}})
    {
        environment.Clear();
        source.effectiveDatabaseType = type;
        loader->AddExportVariables(environment, true, exported, source, connection);
        const std::vector<std::string> entries = Entries();
        // There are 13 entries, one fewer than for type 11, because EXP_SIMPLENAME is absent.
        ASSERT_EQ(entries.size(), 13u);
        EXPECT_EQ(entries[2], "EXP_TABLE=sales");
        EXPECT_EQ(entries[3], std::string("EXP_SCHEMA=") + schema);
        EXPECT_EQ(entries[5], std::string("TEMP_DB=") + temp);
    }
}

TEST_F(ScriptVariableGroups, PdwLoadThroughTheStageTakesTheStageDatabase)
{
    structZmxObject owner;
    owner.effectiveDatabaseType = 11;
    owner.name = "load_p";
    owner.schema = "dbo";
    structZmxTarget target;
    target.connection = Connection(11, "PDW", "pdwhost", "pdwdb");
    structZmxLoadInfo load;
    // With the stage flag set, TEMP_DB is the stage database when one is given and the
    // connection's database id otherwise.
    load.pdwUseStage = 1;
    for (const auto& [stage, expected] : {std::pair{"", "TEMP_DB=pdwdb"}, std::pair{"stagedb", "TEMP_DB=stagedb"}})
    {
        environment.Clear();
        target.connection.attributes.ssisStageDatabase = stage;
        loader->AddLoadVariables(environment, true, owner, target, &load);
        // The fifth entry is TEMP_DB.
        EXPECT_EQ(Entries()[4], expected);
    }
}
} // namespace
