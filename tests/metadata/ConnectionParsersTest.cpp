/*
 * Tests the text parsers of CZmxMetaCom that turn connection attributes, connect strings, target
 * options and authentication texts into fields, without reaching a repository. SetUp calls
 * SetMetadataConnection before each test because some parsed defaults depend on the repository
 * settings, such as the data source RepoDsn and the database REPODB. Each test fills a structure,
 * calls one parser and checks fields. Calling a parser again on the same structure shows which
 * fields each parse resets.
 */
#include "metadata/CZmxMetaCom.h"
#include "metadata/MetadataConnectionSettings.h"
#include "metadata/records/structZmxConnection.h"

#include <gtest/gtest.h>

namespace
{
// The parsers of connection and target texts; no repository is reached.
class ConnectionParsersTest : public ::testing::Test
{
protected:
    // Data source RepoDsn, database REPODB and database type 4; the default schema cases depend on
    // these.
    void SetUp() override { SetMetadataConnection("RepoDsn", "repouser", "pw", "REPODB", "REPODB.", "repouser", 4, 1); }

    CZmxMetaCom reader;
};
} // namespace

TEST_F(ConnectionParsersTest, AttributeEntries)
{
    structZmxConnection connection;
    connection.connectionType = 3;
    connection.name = "Unix Box";
    connection.databaseType = 1;
    // Notes~=5 takes the next five characters, "a;b=c", so their ';' and '=' do not end the entry,
    // and LoadPortStart follows with no separator; OdbcDsnArch~=2 likewise takes "64".
    connection.attributes.text = "DataWarehouse;Notes~=5;a;b=cLoadPortStart~=5000;LoadPortEnd~=4000;OdbcDsnArch~=2;64"
                                 "SSISUSECOLNAME=TRUE;DoNotCreateIndexes;";
    reader.ParseConnectionAttributes(connection);
    const structZmxConnectionAttributes& attributes = connection.attributes;
    EXPECT_TRUE(attributes.isDataWarehouse);
    EXPECT_EQ(attributes.notes, "a;b=c");
    EXPECT_EQ(attributes.loadPortStart, 5000);
    // The test expects the end to equal the start although the text gives the lower value 4000.
    EXPECT_EQ(attributes.loadPortEnd, 5000);
    // The value 64 is expected as architecture 1.
    EXPECT_EQ(attributes.odbcDsnArchitecture, 1);
    EXPECT_TRUE(attributes.ssisUseColumnNames);
    EXPECT_FALSE(attributes.createsIndexes);
    EXPECT_FALSE(attributes.createsProceduresInTarget);
    EXPECT_EQ(attributes.scriptShell, "/bin/ksh"); // "UNIX" in the name, not a DB2 or Oracle repository

    // ScriptShell~=9 takes the nine characters of "/bin/bash"; the ports, createsIndexes and the
    // architecture return to -1, true and 0, so each parse resets what its text does not set.
    connection.attributes.text = "ScriptShell~=9;/bin/bash";
    reader.ParseConnectionAttributes(connection);
    EXPECT_EQ(attributes.loadPortStart, -1);
    EXPECT_EQ(attributes.loadPortEnd, -1);
    EXPECT_EQ(attributes.scriptShell, "/bin/bash");
    EXPECT_TRUE(attributes.createsIndexes);
    EXPECT_EQ(attributes.odbcDsnArchitecture, 0);
}

TEST_F(ConnectionParsersTest, DefaultSchemaWithoutEntry)
{
    structZmxConnection connection;
    connection.logins.odbcUser = "loader";
    // Without a DefSch entry the default schema is the ODBC user for types 5 and 3, the repository
    // database for type 4 on the repository's data source, and empty for type 2 on it.
    struct Case
    {
        int databaseType;
        const char* odbcSource;
        const char* expected;
    } cases[] = {
        {5, "Other", "loader"},
        {4, "RepoDsn", "REPODB"}, // the repository's own data source
        {3, "Other", "loader"},
        {2, "RepoDsn", ""},
    };
    for (const Case& c : cases)
    {
        connection.databaseType = c.databaseType;
        connection.odbcSource = c.odbcSource;
        // "x;" holds no known entry, so only the fallback applies.
        connection.attributes.text = "x;";
        reader.ParseConnectionAttributes(connection);
        EXPECT_EQ(connection.attributes.defaultSchema, c.expected) << c.databaseType;
    }
    // An explicit DefSch entry wins over the fallback.
    connection.attributes.text = "DefSch~=3;abc";
    reader.ParseConnectionAttributes(connection);
    EXPECT_EQ(connection.attributes.defaultSchema, "abc");
}

TEST_F(ConnectionParsersTest, ConnectStrings)
{
    structZmxConnection connection;
    // A text with none of the known keys is trimmed and stored whole under "OLEDB".
    connection.connectString = "  Provider=SQLNCLI11;Server=x  ";
    reader.ParseConnectString(connection);
    ASSERT_EQ(connection.ssisConnections.size(), 1u);
    EXPECT_EQ(connection.ssisConnections["OLEDB"], "Provider=SQLNCLI11;Server=x");

    // SSASCON=0004 takes " ab ", trimmed to "ab"; each SSISCONn value is split at its colon, so
    // "one:a;b=" gives one → "a;b=". SSISCON3's "none" has no colon and adds nothing, and the
    // OLEDB entry from the previous parse is gone, hence two entries.
    connection.connectString = "SSASCON=0004; ab SSISCON1=8;one:a;b=SSISCON2=6;two:xySSISCON3=4;none"
                               "JDBCDRV=0003;drv";
    reader.ParseConnectString(connection);
    EXPECT_EQ(connection.ssasConnectString, "ab");
    EXPECT_EQ(connection.ssisConnections.size(), 2u);
    EXPECT_EQ(connection.ssisConnections["one"], "a;b=");
    EXPECT_EQ(connection.ssisConnections["two"], "xy");
    EXPECT_EQ(connection.jdbcDriver, "drv");

    // A key alone, even without a value, keeps the whole text out of the map.
    connection.connectString = "JDBCDRV=0000;";
    reader.ParseConnectString(connection);
    EXPECT_TRUE(connection.ssisConnections.empty());
    EXPECT_EQ(connection.jdbcDriver, "drv"); // never cleared by the reader
}

TEST_F(ConnectionParsersTest, TargetOptions)
{
    // Each option reads NAME=value followed by ';'; "TGTOWNER=last" without one yields nothing, a
    // non-numeric colour yields 0, and the stale owner is cleared in every case.
    struct Case
    {
        const char* attributes;
        const char* owner;
        const char* tempDatabase;
        const char* encapsulation;
        int color;
    } cases[] = {
        {"TGTOWNER=dw;TGTTEMPDB=tmp;TGTENCAP=\"\";TGTCOLOR=255;", "dw", "tmp", "\"\"", 255},
        {"TGTOWNER=;TGTCOLOR=x;", "", "", "", 0},
        {"TGTOWNER=last", "", "", "", 0},
        {"", "", "", "", 0},
    };
    for (const Case& c : cases)
    {
        ZmxTargetOptions options;
        options.owner = "stale";
        options.attributes = c.attributes;
        reader.ParseTargetOptions(options);
        EXPECT_EQ(options.owner, c.owner) << c.attributes;
        EXPECT_EQ(options.tempDatabase, c.tempDatabase) << c.attributes;
        EXPECT_EQ(options.encapsulation, c.encapsulation) << c.attributes;
        EXPECT_EQ(options.color, c.color) << c.attributes;
    }
}

TEST_F(ConnectionParsersTest, CredentialsWithoutScrambling)
{
    structZmxConnection connection;
    structZmxConnectionLogins& logins = connection.logins;
    logins.extractUser = "extract";
    logins.extractPassword = "extract-pw";
    logins.plainWalletUser = "stale";
    // TDWalletUser~=006 takes "wallet" and TDWalletStr~=006 takes "secret", which is wrapped as
    // $tdwallet(secret); JDBCUser~=000 gives an empty user.
    logins.authentication = "DefODBCUser~=02;TDWalletUser~=006;walletTDWalletStr~=006;secretJDBCUser~=000;";
    reader.ParseConnectionCredentials(connection);
    EXPECT_EQ(logins.defaultOdbcUser, 2);
    // The extract user and password are copied unchanged into the plain fields.
    EXPECT_EQ(logins.plainExtractUser, "extract");
    EXPECT_EQ(logins.plainExtractPassword, "extract-pw");
    EXPECT_EQ(logins.plainWalletUser, "wallet");
    EXPECT_EQ(logins.walletReference, "$tdwallet(secret)");
    EXPECT_EQ(logins.jdbcUser, "");

    // With an empty text the default ODBC user, wallet user and wallet reference return to 0 or
    // empty.
    logins.authentication.Empty();
    reader.ParseConnectionCredentials(connection);
    EXPECT_EQ(logins.defaultOdbcUser, 0);
    EXPECT_EQ(logins.plainWalletUser, "");
    EXPECT_EQ(logins.walletReference, "");
}
