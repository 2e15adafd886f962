/*
 * Runs the script-language table against a real PostgreSQL test repository. The fixture records
 * the metadata connection settings before each factory is made, because the factory takes the
 * repository kind and table prefix from them. Kind 4 yields the Teradata variant, whose reads,
 * writes and deletes are checked through the table and then through direct queries. Further tests
 * cover statement ownership, the pooled connection leases, refusal of unknown kinds and unsafe
 * prefixes, and ReadNumber.
 */
#include "../fixtures/repository/TestRepository.h"
#include "DaoLib/core/TableStatements.h"
#include "DaoLib/factory/TwoConnectionMetadataDaoFactory.h"
#include "DaoLib/scripts/ScriptLanguageTableTeradata.h"
#include "EngineConnections.h"
#include "OdbcBridgeCommonLib/Architecture.h"
#include "metadata/MetadataConnectionSettings.h"
#include "platform/ProcessLocale.h"
#include "platform/TextConversion.h"
#include "rdbms/ColumnData.h"
#include "rdbms/Connection.h"
#include "rdbms/Environment.h"
#include "tests/support/ErrorOf.h"

#include <gtest/gtest.h>

#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

using namespace Quorvelant;
using namespace Quorvelant::Dao;

namespace
{
// Gives a wide-character column's text as a std::wstring, so it can be compared with wide
// literals.
std::wstring Text(const Rdbms::CompoundDataType<wchar_t, SQL_C_WCHAR>& column)
{
    return Rdbms::WideColumnToWString(column);
}

class ScriptLanguageRepositoryTest : public testing::Test
{
protected:
    // Run once for the whole suite, before any test converts text.
    static void SetUpTestSuite() { Platform::InitialiseProcessLocale(); }

    // Record must come before MakeFactory, since a factory uses the settings recorded when it is
    // made; tests that call Record again make a new factory to see the change.
    void SetUp() override
    {
        repository = std::make_unique<TestRepository>("ScriptLanguageRepositoryTest");
        Record(4, TestRepository::SchemaPrefix());
        engine = std::make_unique<EngineConnections>(repository->DataSource());
        factory = engine->MakeFactory();
    }

    // Released in reverse order of creation: tables and pool from the factory first, then the
    // engine's connections, then the repository.
    void TearDown() override
    {
        factory.reset();
        engine.reset();
        repository.reset();
    }

    // As the engine records the repository when it connects; PostgreSQL is read as kind 4.
    void Record(int kind, const std::string& schemaPrefix) const
    {
        // Only `kind` and `schemaPrefix` change between tests; the other values stay fixed for the
        // test repository.
        SetMetadataConnection(repository->DataSource().c_str(), "postgres", "unused", "yvdmeta", schemaPrefix.c_str(),
                              "postgres", kind, Architecture64);
    }

    std::unique_ptr<TestRepository> repository;
    std::unique_ptr<EngineConnections> engine;
    std::unique_ptr<TwoConnectionMetadataDaoFactory> factory;
};
} // namespace

TEST_F(ScriptLanguageRepositoryTest, KindFourReadsAndWritesScriptLanguages)
{
    // A null statement makes the factory give the table a statement of its own.
    const std::shared_ptr<IScriptLanguageTable> table = factory->CreateScriptLanguageTable(nullptr);
    EXPECT_NE(dynamic_cast<ScriptLanguageTableTeradata*>(table.get()), nullptr);

    // What the script writer reads: extension and command of a language by key.
    std::optional<ScriptLanguageTableRow> python = table->GetByKey(1);
    ASSERT_TRUE(python);
    EXPECT_EQ(python->GetFileExtension(), L"py");
    EXPECT_EQ(Text(python->sl_command), L"python3 $SCRIPT_NAME$");
    // Keys 0 and -1 match no row and give an empty optional rather than an error.
    EXPECT_FALSE(table->GetByKey(0));
    EXPECT_FALSE(table->GetByKey(-1));
    ASSERT_TRUE(table->GetByName(L"PYTHON"));
    // Name lookup ignores letter case: "pYthon" finds the language stored as "Python".
    EXPECT_EQ(table->GetByName(L"pYthon")->sl_key.GetValue(), 1);

    // The trigger gives the NULL key of the insert its value, as Teradata's identity column does.
    table->Insert(L"O'Shell", L"It's \"quoted\"", L"sh", L"sh '$SCRIPT_NAME$'");
    // Single and double quotes in every text must survive the generated SQL, and the row is found
    // again by the lower-case name.
    std::optional<ScriptLanguageTableRow> shell = table->GetByName(L"o'shell");
    ASSERT_TRUE(shell);
    const std::int32_t key = shell->sl_key.GetValue();
    // The trigger's key is at least 1000, so it cannot collide with key 1.
    EXPECT_GE(key, 1000);
    EXPECT_EQ(Text(shell->sl_name), L"O'Shell");
    EXPECT_EQ(Text(shell->sl_description), L"It's \"quoted\"");
    EXPECT_EQ(Text(shell->sl_command), L"sh '$SCRIPT_NAME$'");

    table->UpdateByKey(key, L"Bash", L"Bourne again", L"bash", L"bash $SCRIPT_NAME$");
    // Checked with a direct query, not through the table, so the update is seen as it is stored;
    // Query joins the columns with "|".
    EXPECT_EQ(repository->Query("SELECT sl_name, sl_description, sl_file_extension, sl_command "
                                "FROM qv_script_language WHERE sl_key = "
                                + std::to_string(key)),
              "Bash|Bourne again|bash|bash $SCRIPT_NAME$");

    std::vector<std::wstring> names;
    for (ScriptLanguageTableRow& row : table->GetAll())
        names.push_back(Text(row.sl_name));
    // GetAll orders by name, so "Bash" comes before "Python".
    EXPECT_EQ(names, (std::vector<std::wstring>{L"Bash", L"Python"}));

    // Nothing that matches changes nothing and reports nothing.
    EXPECT_NO_THROW(table->UpdateByKey(999999, L"x", L"", L"x", L""));
    EXPECT_NO_THROW(table->DeleteByKey(999999));

    // A language without an extension is written and read back alike.
    table->UpdateByKey(key, L"Bash", L"", L"", L"bash $SCRIPT_NAME$");
    EXPECT_EQ(table->GetByKey(key)->GetFileExtension(), L"");
    table->Insert(L"Plain", L"", L"", L"run $SCRIPT_NAME$");
    EXPECT_EQ(table->GetByName(L"plain")->GetFileExtension(), L"");
}

TEST_F(ScriptLanguageRepositoryTest, DeleteClearsTheHeadersThatUseTheLanguage)
{
    // Template 500 uses language 1 and 501 uses none, so after the delete both must read NULL.
    repository->Execute("INSERT INTO qv_tem_header (th_obj_key, th_name, th_script_language_key) "
                        "VALUES (500, 'python_template', 1), (501, 'other_template', NULL)");
    const auto table = factory->CreateScriptLanguageTable(nullptr);
    table->DeleteByKey(1);
    EXPECT_FALSE(table->GetByKey(1));
    // Scripts 400 and 401 end with no language, as the delete clears every script header that used
    // key 1.
    EXPECT_EQ(repository->Query("SELECT sh_obj_key || ':' || COALESCE(sh_script_language_key::text, 'NULL') "
                                "FROM qv_scr_header ORDER BY sh_obj_key"),
              "400:NULL\n401:NULL");
    EXPECT_EQ(repository->Query("SELECT th_obj_key || ':' || COALESCE(th_script_language_key::text, 'NULL') "
                                "FROM qv_tem_header ORDER BY th_obj_key"),
              "500:NULL\n501:NULL");
}

TEST_F(ScriptLanguageRepositoryTest, FailingDeleteLeavesLanguageAndHeadersAsTheyWere)
{
    // The language row cannot go; the headers cleared before it must come back.
    repository->Execute("CREATE FUNCTION refuse() RETURNS trigger LANGUAGE plpgsql AS "
                        "$$ BEGIN RAISE EXCEPTION 'kept'; END $$; "
                        "CREATE TRIGGER refuse BEFORE DELETE ON qv_script_language "
                        "FOR EACH ROW EXECUTE FUNCTION refuse()");
    const auto table = factory->CreateScriptLanguageTable(nullptr);
    EXPECT_THROW(table->DeleteByKey(1), std::runtime_error);
    // Script 401 still points at language 1, so the header updates were rolled back with the
    // failed delete.
    EXPECT_EQ(repository->Query("SELECT sh_script_language_key FROM qv_scr_header WHERE sh_obj_key = 401"), "1");
    EXPECT_TRUE(table->GetByKey(1)) << "the statement is usable again after the rollback";
}

TEST_F(ScriptLanguageRepositoryTest, TextsAtTheirWidthReadWholeAndLongerOnesAreReported)
{
    // Widened so a 257-character command can be stored; the table's read limit is then the only
    // check that applies.
    repository->Execute("ALTER TABLE qv_script_language ALTER COLUMN sl_command TYPE varchar(300)");
    const auto table = factory->CreateScriptLanguageTable(nullptr);
    // 256 characters are read back whole; 257 make the read fail with "Data is not valid".
    table->Insert(L"exact", L"", L"x", std::wstring(256, L'c'));
    table->Insert(L"longer", L"", L"x", std::wstring(257, L'c'));
    EXPECT_EQ(Text(table->GetByName(L"exact")->sl_command), std::wstring(256, L'c'));
    EXPECT_EQ(ErrorOf([&] { table->GetByName(L"longer"); }), "Data is not valid");
    // After the failed read, a lookup still succeeds, so the failure released its row set.
    EXPECT_TRUE(table->GetByName(L"exact")) << "the failed read left no row set open";
}

TEST_F(ScriptLanguageRepositoryTest, StatementsGivenNewOrShared)
{
    const auto first = factory->CreateScriptLanguageTable(nullptr);
    const auto second = factory->CreateScriptLanguageTable(nullptr);
    // A live row set on one table's statement does not stop the other: they run on two statements.
    RowSet<ScriptLanguageTableRow> all = first->GetAll();
    EXPECT_TRUE(second->GetByKey(1));
    EXPECT_EQ(ErrorOf([&] { first->GetByKey(1); }),
              "A row set is still open on this statement; release it before the next operation");
    // Read to its end, the set no longer holds the statement, and letting it go later leaves the next read be.
    for (auto row = all.begin(); row != all.end(); ++row)
    {
    }
    // The loop has read `all` to its end, so `first`'s statement is free again while `all` still
    // exists.
    EXPECT_TRUE(first->GetByKey(1)) << "a set read to its end holds nothing";
    RowSet<ScriptLanguageTableRow> again = first->GetAll();
    // Assigning over the finished set drops it without disturbing `again`, which is still at its
    // first row.
    all = again;
    ASSERT_FALSE(again.IsEnd());
    EXPECT_EQ(Text(again.begin()->sl_name), L"Python");

    const std::shared_ptr<Rdbms::IStatement> given = engine->first->CreateStatement();
    const auto sharing = factory->CreateScriptLanguageTable(given);
    // The table keeps one reference to the statement it was given, so the count is 2.
    EXPECT_EQ(given.use_count(), 2);
    EXPECT_TRUE(sharing->GetByKey(1));

    // The pooled form takes nothing from the pool and leaves an empty lease empty.
    Rdbms::ConnectionStatementLease lease;
    // With an empty lease the table gets a statement of its own and leaves the lease untouched.
    const auto pooled = factory->CreatePooledScriptLanguageTable(lease);
    EXPECT_FALSE(lease.GetStatement());
    EXPECT_FALSE(lease.GetPool());
    EXPECT_TRUE(pooled->GetByKey(1));
}

TEST_F(ScriptLanguageRepositoryTest, TableOutlivesItsFactory)
{
    const auto table = factory->CreateScriptLanguageTable(nullptr);
    factory.reset();
    // The table keeps its own statement, so it still works after its factory is released.
    EXPECT_TRUE(table->GetByKey(1));
}

TEST_F(ScriptLanguageRepositoryTest, UnknownRepositoryTypeOrUnsafePrefixIsRefused)
{
    // Kind 0 is accepted when the factory is made and refused only when a table is created, for
    // both the plain and the pooled routes.
    Record(0, TestRepository::SchemaPrefix());
    auto unknown = engine->MakeFactory();
    Rdbms::ConnectionStatementLease lease;
    EXPECT_EQ(ErrorOf([&] { unknown->CreateScriptLanguageTable(nullptr); }), "Unsupported metadata repository type");
    EXPECT_EQ(ErrorOf([&] { unknown->CreatePooledScriptLanguageTable(lease); }),
              "Unsupported metadata repository type");

    // A prefix containing ";" and "--" is refused when the factory is made.
    Record(4, "yvdmeta.qv_app;--.");
    EXPECT_EQ(ErrorOf([&] { engine->MakeFactory(); }),
              "The repository table prefix [yvdmeta.qv_app;--.] is not names, plain, in brackets or in double "
              "quotes, each followed by \".\"");
}

// A schema in double quotes, and one qualified by its database, reach the same tables.
TEST_F(ScriptLanguageRepositoryTest, QuotedAndQualifiedPrefixes)
{
    // A double-quoted schema and one qualified by its database both reach the tables, both giving
    // "Python" for key 1.
    for (const std::string& prefix : {std::string("\"yvdmeta\"."), repository->Database() + ".yvdmeta."})
    {
        SCOPED_TRACE(prefix);
        Record(4, prefix);
        const auto table = engine->MakeFactory()->CreateScriptLanguageTable(nullptr);
        ASSERT_TRUE(table->GetByKey(1));
        EXPECT_EQ(Text(table->GetByKey(1)->sl_name), L"Python");
    }
}

TEST_F(ScriptLanguageRepositoryTest, PoolHandsOutTenPairsAndReusesTheOneGivenBack)
{
    // One lease per pool slot; each gets its own statement on its own connection, and none uses
    // the engine's first connection.
    std::vector<Rdbms::ConnectionStatementLease> leases(TwoConnectionMetadataDaoFactory::PoolCapacity);
    for (auto& lease : leases)
        factory->LeasePooledStatement(lease);
    EXPECT_NE(leases[0].GetStatement(), leases[1].GetStatement());
    EXPECT_NE(leases[0].GetConnection(), leases[1].GetConnection());
    EXPECT_NE(leases[0].GetConnection(), engine->first);

    Rdbms::ConnectionStatementLease eleventh;
    // With every slot taken, a lease request throws and the lease stays empty.
    EXPECT_EQ(ErrorOf([&] { factory->LeasePooledStatement(eleventh); }), "Connection statement pool is exhausted");
    EXPECT_FALSE(eleventh.GetStatement());

    const std::shared_ptr<Rdbms::IStatement> returned = leases[3].GetStatement();
    // Replacing the lease with an empty one gives its statement back, and the next request
    // receives that same statement.
    leases[3] = Rdbms::ConnectionStatementLease();
    factory->LeasePooledStatement(eleventh);
    EXPECT_EQ(eleventh.GetStatement(), returned);

    // A pooled table runs on its lease's own connection.
    const auto table = factory->CreateScriptLanguageTable(eleventh.GetStatement());
    EXPECT_TRUE(table->GetByKey(1));

    // The pool's connections are closed with the factory, before the environment they were opened on.
    const std::weak_ptr<Rdbms::IConnection> pooledConnection = leases[0].GetConnection();
    leases.clear();
    eleventh = Rdbms::ConnectionStatementLease();
    factory.reset();
    // The table keeps its own statement, and with it that statement's connection, after the
    // factory is released.
    EXPECT_TRUE(table->GetByKey(1)) << "the table still holds its statement and so its connection";
    EXPECT_TRUE(pooledConnection.expired());
}

TEST_F(ScriptLanguageRepositoryTest, ReadingOneNumberBack)
{
    const std::shared_ptr<Rdbms::IStatement> statement = factory->GetActiveConnection()->CreateStatement();
    // ReadNumber gives the single value read; when no row comes back it gives -1.
    EXPECT_EQ(ReadNumber(*statement, L"SELECT MAX(sl_key) FROM yvdmeta.qv_script_language;"), 1);
    EXPECT_EQ(ReadNumber(*statement, L"SELECT sl_key FROM yvdmeta.qv_script_language WHERE sl_key = 0;"), -1);
    // A NULL value throws instead of turning into a number.
    EXPECT_EQ(ErrorOf([&] { ReadNumber(*statement, L"SELECT CAST(NULL AS integer);"); }), "Can't access null object");
    // The failed read left its cursor and binding behind it, not on the statement.
    EXPECT_EQ(ReadNumber(*statement, L"SELECT 7;"), 7);
}
