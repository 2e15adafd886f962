/*
 * Checks how MetadataReferenceTokenReplacer fills the $NAME$ and bracketed tokens in a text about
 * one object. FakeAccess answers the replacer's MetadataAccess calls from memory: objects come
 * from a map keyed by upper-cased name, and connection databases from a map keyed by connect key.
 * It records each lookup, storage request and schema call so tests can see what the replacer asked
 * for. The fixture writes the global metadata connection in SetUp and clears it in TearDown.
 * Expand builds a new replacer over the shared FakeAccess on every call.
 */
#include "metadata/MetadataReferenceTokenReplacer.h"
#include "metadata/MetadataConnectionSettings.h"
#include "metadata/records/structZmxObject.h"
#include "metadata/records/structZmxStorageProperties.h"

#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

using Quorvelant::MetadataReferenceTokenReplacer;

namespace
{
// Repository answers from memory: objects by upper-cased name, connection databases by key.
class FakeAccess final : public MetadataReferenceTokenReplacer::MetadataAccess
{
public:
    // Counts its calls so a test can confirm that a path never asks for the schema. An empty
    // schema answers defaultschema.
    CString GetObjectSchema(const structZmxObject& object) override
    {
        ++schemaCalls;
        return object.schema.IsEmpty() ? CString("defaultschema") : object.schema;
    }

    // Logs the name before anything else, so the log holds every request whether it is found or
    // not. Past ten requests it fails, which stops a replacer that keeps looking. The EXPECTs pin
    // the arguments the replacer must pass: no key, quiet, the full record and database
    // resolution.
    bool LookUpObject(structZmxObject& object, bool quiet, bool basicOnly, bool resolveDatabase) override
    {
        lookups.push_back(object.name.str());
        if (lookups.size() > 10)
            return false; // a replacer that never stops looking ends here and fails its test
        EXPECT_EQ(object.objKey, 0);
        EXPECT_TRUE(quiet);
        EXPECT_FALSE(basicOnly);
        EXPECT_TRUE(resolveDatabase);
        CString upper = object.name;
        upper.MakeUpper();
        // Map keys are upper case, so a token naming sales finds the SALES entry.
        const auto found = objects.find(upper.str());
        if (found == objects.end())
            return false;
        // The whole stored record overwrites the caller's. That is how the replacer receives the
        // qualified, load and sequence names.
        object = found->second;
        return true;
    }

    // Keeps a copy of the request so tests can check which key, type and database type were asked
    // for. An empty indexSpace reports not found.
    bool GetIndexStorage(structZmxStorageProperties& properties, bool option) override
    {
        EXPECT_TRUE(option);
        storageAsked = properties;
        if (indexSpace.empty())
            return false;
        properties.indexSpace = indexSpace.c_str();
        return true;
    }

    // Records each connect key asked for. A key with no entry reports failure and leaves database
    // unchanged.
    bool GetConnectionDatabase(int connectKey, CString& database) override
    {
        connectionDatabaseKeys.push_back(connectKey);
        const auto found = connectionDatabases.find(connectKey);
        if (found == connectionDatabases.end())
            return false;
        database = found->second.c_str();
        return true;
    }

    // Fixed at 100 so $MAXDISPLAYDATA$ expands to a known value.
    int GetMaxDisplayData() override { return 100; }

    std::map<std::string, structZmxObject> objects;
    std::map<int, std::string> connectionDatabases;
    std::string indexSpace;
    std::vector<std::string> lookups;
    std::vector<int> connectionDatabaseKeys;
    structZmxStorageProperties storageAsked;
    int schemaCalls = 0;
};

// Fills every name field so that each token's output shows which field it took. Key 42 lets tests
// check what was passed on to storage.
structZmxObject MakeObject(int type, int databaseType)
{
    structZmxObject object;
    object.objKey = 42;
    object.objType = type;
    object.effectiveDatabaseType = databaseType;
    object.databaseType = databaseType;
    object.name = "dim_customer";
    object.database = "dw";
    object.schema = "sales";
    object.owner = "dwowner";
    object.tablespace = "ts_data";
    object.qualifiedName = "dw.sales.dim_customer";
    object.schemaQualifiedName = "sales.dim_customer";
    object.loadName = "dw.sales.dim_customer";
    return object;
}

// Builds a record for a referenced object. loadName gets ref. in front and the sequence name gets
// _seq after the full name, so [PROCEDUREOWNER] and [SEQUENCE.] results can be told apart from
// [TABLEOWNER]. Connect key 3 matches the connection database that [DATABASE.] falls back to.
structZmxObject Named(const char* name, const char* database, const char* schema, const char* fullName)
{
    structZmxObject named;
    named.objKey = 7;
    named.name = name;
    named.database = database;
    named.schema = schema;
    named.qualifiedName = fullName;
    named.loadName = CString("ref.") + name;
    named.qualifiedSequenceName = CString(fullName) + "_seq";
    named.connectKey = 3;
    return named;
}

class TokenReplacerTest : public ::testing::Test
{
protected:
    // The replacer reads this global connection, so every test starts with prefix meta. and
    // repository type 5. TearDown empties the connection so it does not carry into other tests.
    void SetUp() override { SetMetadataConnection("dsn", "user", "pw", "metadb", "meta.", "user", 5, 1); }
    void TearDown() override { SetMetadataConnection("", "", "", "", "", "", 0, 0); }

    // Only the lookup log is cleared per call. schemaCalls, connectionDatabaseKeys and
    // storageAsked carry across calls within one test.
    CString Expand(const structZmxObject& object, const char* text, bool tableAndIndexOnly = false)
    {
        CString result = text;
        access.lookups.clear();
        MetadataReferenceTokenReplacer replacer(access);
        replacer.ExpandObjectTokens(object, result, tableAndIndexOnly);
        return result;
    }

    FakeAccess access;
};
} // namespace

// With tableAndIndexOnly true, only $TABLE$ and $INDEX$ are replaced, both by the name. Other
// tokens stay, and neither the schema nor any lookup is consulted.
TEST_F(TokenReplacerTest, TableAndIndexOnlyStopsAfterTheTableName)
{
    const structZmxObject object = MakeObject(6, 2);
    EXPECT_EQ(Expand(object, "$TABLE$ $INDEX$ $SCHEMA$ $DATABASE$ [TABLEOWNER].[x]", true),
              "dim_customer dim_customer $SCHEMA$ $DATABASE$ [TABLEOWNER].[x]");
    EXPECT_EQ(access.schemaCalls, 0);
    EXPECT_TRUE(access.lookups.empty());
}

// For type 69 both tokens take parentName instead of the object's own name.
TEST_F(TokenReplacerTest, SourceMappingTakesTheMappedTableName)
{
    structZmxObject mapping = MakeObject(69, 2);
    mapping.name = "dim_customer_src";
    mapping.parentName = "dim_customer";
    EXPECT_EQ(Expand(mapping, "$TABLE$/$INDEX$", true), "dim_customer/dim_customer");
}

// Each token takes its matching field, and $MAXDISPLAYDATA$ takes the value from
// GetMaxDisplayData.
TEST_F(TokenReplacerTest, ObjectFieldsFillTheirTokens)
{
    const structZmxObject object = MakeObject(6, 5);
    EXPECT_EQ(Expand(object, "create table $DATABASE$.$SCHEMA$.$TABLE$ ($OWNER$) in $TABLESPACE$ top $MAXDISPLAYDATA$"),
              "create table dw.sales.dim_customer (dwowner) in ts_data top 100");
}

TEST_F(TokenReplacerTest, StorageTokensFollowTheDatabaseType)
{
    const char* text = "$FILEGROUP$|$TABLESPACE$|$INDEXSPACE$";
    struct Case
    {
        int databaseType;
        const char* expected;
    };
    // The database type decides which storage token is filled. Type 2 puts the tablespace in
    // $FILEGROUP$. Type 3 fills $TABLESPACE$ and reads $INDEXSPACE$ from storage. Types 5 and 7
    // fill $TABLESPACE$ only, and type 4 fills none.
    const Case cases[] = {
        {2, "ts_data|$TABLESPACE$|$INDEXSPACE$"},     {3, "$FILEGROUP$|ts_data|ix_space"},
        {4, "$FILEGROUP$|$TABLESPACE$|$INDEXSPACE$"}, {5, "$FILEGROUP$|ts_data|$INDEXSPACE$"},
        {7, "$FILEGROUP$|ts_data|$INDEXSPACE$"},
    };
    access.indexSpace = "ix_space";
    for (const Case& c : cases)
        EXPECT_EQ(Expand(MakeObject(6, c.databaseType), text), c.expected) << "database type " << c.databaseType;
}

TEST_F(TokenReplacerTest, IndexSpaceIsReadForTheParentOfASourceMapping)
{
    // A source mapping asks storage about its parent, key 120 and type 5, but keeps its own
    // database type 3.
    structZmxObject mapping = MakeObject(69, 3);
    mapping.objKey = 7;
    mapping.parentObjKey = 120;
    mapping.parentObjType = 5;
    mapping.parentName = "fact_sales";
    access.indexSpace = "ix_facts";
    EXPECT_EQ(Expand(mapping, "$INDEXSPACE$"), "ix_facts");
    EXPECT_EQ(access.storageAsked.objKey, 120);
    EXPECT_EQ(access.storageAsked.objType, 5);
    EXPECT_EQ(access.storageAsked.databaseType, 3);

    // Not found: the token stays.
    access.indexSpace.clear();
    // With no index space the token stays. storageAsked shows that the request carried the
    // object's own key 42 and type 6.
    EXPECT_EQ(Expand(MakeObject(6, 3), "$INDEXSPACE$"), "$INDEXSPACE$");
    EXPECT_EQ(access.storageAsked.objKey, 42);
    EXPECT_EQ(access.storageAsked.objType, 6);
}

TEST_F(TokenReplacerTest, ObjectTokenTakesTheSchemaQualifiedNameOnlyForViews)
{
    struct Case
    {
        int type;
        int databaseType;
        const char* expected;
    };
    // Only these pairs are pinned. Types 12 and 18 take the schema-qualified name on database
    // types 2 and 5, and type 12 also on 13. Type 6, type 18 on 13, and both types on 4 take the
    // fully qualified name.
    const Case cases[] = {
        {6, 2, "dw.sales.dim_customer"},   {12, 2, "sales.dim_customer"},    {18, 5, "sales.dim_customer"},
        {12, 4, "dw.sales.dim_customer"},  {18, 4, "dw.sales.dim_customer"}, {12, 13, "sales.dim_customer"},
        {18, 13, "dw.sales.dim_customer"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(Expand(MakeObject(c.type, c.databaseType), "$OBJECT$"), c.expected)
            << "type " << c.type << " on database type " << c.databaseType;
}

TEST_F(TokenReplacerTest, MetabaseOnSqlServerJoinsTheWarehouseDatabaseAndTheSchema)
{
    const structZmxObject object = MakeObject(6, 2);
    // With database type 2 and prefix dbo., [METABASE] becomes the database for connect key 0
    // joined to the schema, dwdb.dbo, and the text after the token is kept.
    SetMetadataConnection("dsn", "user", "pw", "metadb", "dbo.", "dbo", 2, 1);
    access.connectionDatabases[0] = "dwdb";
    EXPECT_EQ(Expand(object, "[METABASE]..x"), "dwdb.dbo..x");
    EXPECT_EQ(access.connectionDatabaseKeys, std::vector<int>{0});

    // Without a warehouse database the schema alone.
    access.connectionDatabases.clear();
    // When key 0 has no database, only the schema is used.
    EXPECT_EQ(Expand(object, "[METABASE]"), "dbo");

    // A prefix that names its database already is used as it is.
    access.connectionDatabaseKeys.clear();
    // A prefix that already holds a database, meta.dbo.., is used with its trailing dots removed,
    // and no connection is read.
    SetMetadataConnection("dsn", "user", "pw", "metadb", "meta.dbo..", "dbo", 2, 1);
    EXPECT_EQ(Expand(object, "[METABASE]"), "meta.dbo");
    EXPECT_TRUE(access.connectionDatabaseKeys.empty());

    // With an empty prefix and no warehouse database, the schema alone is used.
    SetMetadataConnection("dsn", "user", "pw", "metadb", "", "dbo", 2, 1);
    EXPECT_EQ(Expand(object, "[METABASE]"), "dbo");

    // Other repositories: their database.
    SetMetadataConnection("dsn", "user", "pw", "metadb", "meta.", "user", 5, 1);
    // Under type 5 the token takes the metadata database argument, metadb.
    EXPECT_EQ(Expand(object, "[METABASE]"), "metadb");
}

TEST_F(TokenReplacerTest, NamedTokensTakeTheNamedObjectsNames)
{
    // Keys are upper case to match the lookup. NoSchema has an empty database and schema, so
    // [DATABASE.] must ask connection 3, and [SCHEMA.] has nothing to give.
    access.objects["SALES"] = Named("Sales", "dw", "facts", "dw.facts.Sales");
    access.objects["NOSCHEMA"] = Named("NoSchema", "", "", "NoSchema");
    access.connectionDatabases[3] = "conndb";

    const structZmxObject table = MakeObject(6, 5);
    // [TABLEOWNER] and [FUNCTIONOWNER] take the qualified name, while [PROCEDUREOWNER] takes the
    // load name.
    EXPECT_EQ(Expand(table, "[TABLEOWNER].[sales] [FUNCTIONOWNER].[sales] [PROCEDUREOWNER].[sales]"),
              "dw.facts.Sales dw.facts.Sales ref.Sales");
    // The lowercase names find the upper-cased keys. [DATABASE.noschema] takes conndb from connect
    // key 3 because its own database is empty.
    EXPECT_EQ(Expand(table, "[SEQUENCE.sales] [SCHEMA.sales] [DATABASE.sales] [DATABASE.noschema]"),
              "dw.facts.Sales_seq facts dw conndb");
    // An empty schema leaves its token.
    EXPECT_EQ(Expand(table, "[SCHEMA.noschema]"), "[SCHEMA.noschema]");
    // "[name]" alone is a token on Teradata only.
    EXPECT_EQ(Expand(table, "[sales]"), "[sales]");
    // Under database type 4, a bare [sales] expands to the qualified name, while [x], which is not
    // a known object, stays.
    EXPECT_EQ(Expand(MakeObject(6, 4), "[sales].[x]"), "dw.facts.Sales.[x]");

    // A SQL Server procedure names other objects by database, schema and name, "dbo" by default.
    const structZmxObject procedure = MakeObject(1, 2);
    // For a type 1 object on database type 2, [PROCEDUREOWNER] takes the qualified name instead of
    // the load name, and an empty schema becomes dbo.
    EXPECT_EQ(Expand(procedure, "[PROCEDUREOWNER].[sales] [SCHEMA.sales] [SCHEMA.noschema]"),
              "dw.facts.Sales facts dbo");
}

TEST_F(TokenReplacerTest, UnknownObjectsAndUnclosedTokensStay)
{
    access.objects["SALES"] = Named("Sales", "dw", "facts", "dw.facts.Sales");
    const structZmxObject table = MakeObject(6, 5);
    // An unknown object and an unclosed bracket both leave their text. Only the complete token for
    // a known object expands.
    EXPECT_EQ(Expand(table, "[TABLEOWNER].[missing] [TABLEOWNER].[sales] [TABLEOWNER].[sales"),
              "[TABLEOWNER].[missing] dw.facts.Sales [TABLEOWNER].[sales");
    // A token whose name runs into the next token: the search goes on inside it.
    EXPECT_EQ(Expand(table, "[SCHEMA.[SCHEMA.sales]"), "[SCHEMA.facts");
}

TEST_F(TokenReplacerTest, RepeatedTokenIsLookedUpOnce)
{
    access.objects["SALES"] = Named("Sales", "dw", "facts", "dw.facts.Sales");
    // Both occurrences are filled from one lookup, so the value found for a name is reused.
    EXPECT_EQ(Expand(MakeObject(6, 5), "[SCHEMA.sales] and [SCHEMA.sales]"), "facts and facts");
    EXPECT_EQ(access.lookups, std::vector<std::string>{"sales"});
}

TEST_F(TokenReplacerTest, ValueHoldingItsOwnTokenIsNotExpandedAgain)
{
    // A database text that happens to hold the token it replaces must not make the text grow forever.
    access.objects["LOOP"] = Named("loop", "x[TABLEOWNER].[loop]", "", "x[TABLEOWNER].[loop]");
    // Each occurrence is replaced once and the scan continues past the inserted text. The single
    // lookup shows that the second occurrence reuses the first value.
    EXPECT_EQ(Expand(MakeObject(6, 5), "a [TABLEOWNER].[loop] b [TABLEOWNER].[loop]"),
              "a x[TABLEOWNER].[loop] b x[TABLEOWNER].[loop]");
    EXPECT_EQ(access.lookups.size(), 1u);
}
