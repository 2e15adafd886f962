/*
 * Checks the application table in two ways. On a RecordingStatement, each dialect's insert, read
 * and update must send exact texts and return the key or result built from the rows queued on the
 * statement. A failing Teradata insert must end in a rollback. Against the kind-four repository,
 * the Teradata variant inserts, finds, reads and updates applications, and two sessions inserting
 * at once must each get distinct keys for their own rows.
 */
#include "AttributesTestSupport.h"
#include "DaoLib/attributes/AppTableDb2.h"
#include "DaoLib/attributes/AppTableOracle.h"
#include "DaoLib/attributes/AppTableSqlServer.h"
#include "DaoLib/attributes/AppTableTeradata.h"

#include <deque>
#include <functional>
#include <set>
#include <string>
#include <thread>
#include <vector>

using namespace Quorvelant::Dao;

namespace
{
// Each dialect is built on the fixed repository that DialectRepository gives for its name.
std::unique_ptr<IAppTable> MakeVariant(const std::string& variant, std::shared_ptr<RecordingStatement> statement)
{
    FixedRepository* repository = DialectRepository(variant);
    if (variant == "SqlServer")
        return std::make_unique<AppTableSqlServer>(MakeRepositoryContext(*repository), statement);
    if (variant == "Db2")
        return std::make_unique<AppTableDb2>(MakeRepositoryContext(*repository), statement);
    if (variant == "Teradata")
        return std::make_unique<AppTableTeradata>(MakeRepositoryContext(*repository), statement);
    return std::make_unique<AppTableOracle>(MakeRepositoryContext(*repository), statement);
}

// The insert's five texts with each single quote doubled, as every insert case expects them.
const std::wstring Texts = L"'O''Neil', '1.0', 'Sales', 'It''s', 'new'";

// `rows` are the values the statement returns to the operation's reads, in order; `result` is what
// `run` must return.
struct Case
{
    std::string variant;
    std::string operation;
    std::deque<SQLINTEGER> rows;
    std::function<std::int32_t(IAppTable&)> run;
    std::vector<std::wstring> expected;
    std::int32_t result;
};
} // namespace

TEST(AppTableTest, EachVariantWritesItsTextsAndReadsItsKey)
{
    const auto insert = [](IAppTable& t) { return t.Insert(L"O'Neil", L"1.0", L"Sales", L"It's", L"new"); };
    // Oracle reads MAX and inserts one more: 7 gives key 8, and an empty result gives key 1.
    // Teradata locks the table, reads the next key, inserts, then reads back the largest matching
    // key, so rows 9 and 9 return 9. With no next key it ends the transaction without inserting
    // and returns -1.
    const std::vector<Case> cases{
        // The key comes back from the insert itself, never from @@IDENTITY, through a table variable: a bare
        // OUTPUT is refused on a table with a trigger.
        {"SqlServer",
         "Insert",
         {42},
         insert,
         {L"SET NOCOUNT ON;\nDECLARE @keys TABLE (k INT);\nINSERT INTO dbo.qv_app (ap_identifier, ap_version, "
          L"ap_name, ap_description, ap_status, ap_installed) OUTPUT INSERTED.ap_app_key INTO @keys VALUES ("
          + Texts + L", GETDATE());\nSET NOCOUNT OFF;\nSELECT k FROM @keys;"},
         42},
        {"Db2",
         "Insert",
         {43},
         insert,
         {L"SELECT ap_app_key FROM FINAL TABLE (INSERT INTO DWH.qv_app (ap_identifier, ap_version, ap_name, "
          L"ap_description, ap_status, ap_installed) VALUES ("
          + Texts + L", CURRENT TIMESTAMP));"},
         43},
        {"Oracle",
         "Insert",
         {7},
         insert,
         {L"SELECT MAX(ap_app_key)\nFROM dw.qv_app",
          L"INSERT INTO dw.qv_app (ap_app_key, ap_identifier, ap_version, ap_name, ap_description, ap_status, "
          L"ap_installed) VALUES (8, "
              + Texts + L", SYSDATE)"},
         8},
        {"Oracle",
         "Insert into an empty table",
         {},
         insert,
         {L"SELECT MAX(ap_app_key)\nFROM dw.qv_app",
          L"INSERT INTO dw.qv_app (ap_app_key, ap_identifier, ap_version, ap_name, ap_description, ap_status, "
          L"ap_installed) VALUES (1, "
              + Texts + L", SYSDATE)"},
         1},
        {"Teradata",
         "Insert",
         {9, 9},
         insert,
         {L"BEGIN TRANSACTION;", L"LOCKING TABLE dwh.qv_app FOR WRITE;",
          L"SELECT COALESCE(MAX(ap_app_key), 0) + 1 FROM dwh.qv_app;",
          L"INSERT INTO dwh.qv_app (ap_app_key, ap_identifier, ap_version, ap_name, ap_description, ap_status, "
          L"ap_installed) VALUES (9, "
              + Texts + L", CURRENT_TIMESTAMP);",
          L"SELECT COALESCE(MAX(ap_app_key), -1) FROM dwh.qv_app WHERE UPPER(ap_identifier) = UPPER('O''Neil') "
          L"AND UPPER(ap_version) = UPPER('1.0') AND UPPER(ap_name) = UPPER('Sales') ;",
          L"END TRANSACTION;"},
         9},
        // No next key: nothing is inserted.
        {"Teradata",
         "Insert without a next key",
         {},
         insert,
         {L"BEGIN TRANSACTION;", L"LOCKING TABLE dwh.qv_app FOR WRITE;",
          L"SELECT COALESCE(MAX(ap_app_key), 0) + 1 FROM dwh.qv_app;", L"END TRANSACTION;"},
         -1},
        {"Db2",
         "GetByAppKey",
         {},
         [](IAppTable& t) { return t.GetByAppKey(-3).IsEmpty() ? 0 : 1; },
         {L"SELECT ap_app_key, ap_identifier, ap_version, ap_name, ap_description, ap_status, ap_installed, "
          L"ap_add_count, ap_replace_count, ap_create_count, ap_alter_count, ap_compile_count, ap_user_key, "
          L"ap_delete_count\nFROM DWH.qv_app\nWHERE ap_app_key = -3;"},
         0},
        {"Oracle",
         "UpdateStatusAndCountsByAppKey",
         {},
         [](IAppTable& t) { return t.UpdateStatusAndCountsByAppKey(5, L"it's done", 1, 2, 3, 4, 5, -6) ? 1 : 0; },
         {L"UPDATE dw.qv_app SET     ap_status = 'it''s done',     ap_add_count = 1,     ap_replace_count = 2,     "
          L"ap_create_count = 3,     ap_alter_count = 4,     ap_compile_count = 5,     ap_delete_count = -6 "
          L"WHERE ap_app_key = 5"},
         1},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.variant + " " + c.operation);
        auto statement = std::make_shared<RecordingStatement>();
        // Queued before the table is built, so the operation's reads take these values in order.
        statement->rows = c.rows;
        const auto table = MakeVariant(c.variant, statement);
        EXPECT_EQ(c.run(*table), c.result);
        EXPECT_EQ(statement->texts, c.expected);
        // Each operation releases any columns it bound before returning.
        EXPECT_TRUE(statement->bound.empty()) << "no binding outlives the operation";
    }
}

TEST(AppTableTest, FailedTeradataInsertRollsBack)
{
    auto statement = std::make_shared<RecordingStatement>();
    statement->rows = {3};
    // The statement throws on exactly this text, the insert using next key 3 taken from the queued
    // row.
    statement->failOn = L"INSERT INTO dwh.qv_app (ap_app_key, ap_identifier, ap_version, ap_name, ap_description, "
                        L"ap_status, ap_installed) VALUES (3, 'a', 'b', 'c', 'd', 'e', CURRENT_TIMESTAMP);";
    AppTableTeradata table(MakeRepositoryContext(*DialectRepository("Teradata")), statement);
    EXPECT_THROW(table.Insert(L"a", L"b", L"c", L"d", L"e"), std::runtime_error);
    // The error propagates out of Insert after the transaction is rolled back.
    EXPECT_EQ(statement->texts.back(), L"ROLLBACK;");
}

// Uses the base fixture's settings, repository, NewStatement and Connect unchanged.
class AppRepositoryTest : public KindFourRepositoryTest
{
};

TEST_F(AppRepositoryTest, InsertsReadsAndUpdatesApplications)
{
    AppTableTeradata table(MakeRepositoryContext(settings), NewStatement());
    EXPECT_EQ(table.GetNextAppKey(), 1) << "an empty table starts at 1";
    EXPECT_EQ(table.Insert(L"O'Neil", L"1.0", L"Sales", L"It's new", L"installed"), 1);
    // The second row differs only in letter case, and the insert returns its own key 2, the
    // largest key among rows matching it case-insensitively.
    EXPECT_EQ(table.Insert(L"o'neil", L"1.0", L"SALES", L"again", L"installed"), 2)
        << "the largest key among rows equal but for letter case";
    EXPECT_EQ(table.FindAppKey(L"O'NEIL", L"1.0", L"sales"), 2);
    // No matching row gives -1.
    EXPECT_EQ(table.FindAppKey(L"nobody", L"1.0", L"sales"), -1);

    RowSet<AppTableRow> rows = table.GetByAppKey(1);
    ASSERT_FALSE(rows.IsEmpty());
    EXPECT_EQ(Text(rows.begin()->ap_identifier), L"O'Neil");
    EXPECT_EQ(Text(rows.begin()->ap_description), L"It's new");
    EXPECT_GE(rows.begin()->ap_installed.GetValue().year, 2024);
    // Replacing the set with an empty one releases the table's statement before the updates, which
    // an open set would block.
    rows = RowSet<AppTableRow>(OpenEmptyRowSet<AppTableRow>());

    // Returns true only when a row with that key was updated; key 99 has none.
    EXPECT_TRUE(table.UpdateStatusAndCountsByAppKey(2, L"done", 1, 2, 3, 4, 5, 6));
    EXPECT_FALSE(table.UpdateStatusAndCountsByAppKey(99, L"done", 1, 2, 3, 4, 5, 6));
    // ap_user_key was never set, so it reads as -1 through COALESCE.
    EXPECT_EQ(repository->Query("SELECT ap_status, ap_add_count, ap_replace_count, ap_create_count, "
                                "ap_alter_count, ap_compile_count, ap_delete_count, COALESCE(ap_user_key, -1) "
                                "FROM qv_app WHERE ap_app_key = 2"),
              "done|1|2|3|4|5|6|-1");
    EXPECT_TRUE(table.GetByAppKey(99).IsEmpty());
}

// Each session reads the largest key under the table lock, so two sessions never compute the same key and
// each gets back the key of its own row.
TEST_F(AppRepositoryTest, ConcurrentInsertsEachGetTheirOwnKey)
{
    constexpr int PerSession = 15;
    std::vector<std::int32_t> keys[2];
    std::vector<std::thread> sessions;
    std::string failures[2];
    for (int session = 0; session < 2; ++session)
    {
        // Each session gets its own connection, made on this thread before the session starts.
        sessions.emplace_back([&, session, connection = Connect()] {
            try
            {
                AppTableTeradata table(MakeRepositoryContext(settings), connection->CreateStatement());
                for (int n = 0; n < PerSession; ++n)
                    keys[session].push_back(table.Insert(L"app" + std::to_wstring(session), L"1", L"shared", L"", L""));
            }
            catch (const std::exception& error)
            {
                // Kept per session and checked after join, since an exception cannot leave the
                // thread.
                failures[session] = error.what();
            }
        });
    }
    for (std::thread& session : sessions)
        session.join();
    ASSERT_EQ(failures[0], "");
    ASSERT_EQ(failures[1], "");
    std::set<std::int32_t> distinct;
    for (int session = 0; session < 2; ++session)
    {
        for (const std::int32_t key : keys[session])
        {
            distinct.insert(key);
            // Each key returned must belong to a row carrying its own session's identifier.
            EXPECT_EQ(repository->Query("SELECT ap_identifier FROM qv_app WHERE ap_app_key = " + std::to_string(key)),
                      "app" + std::to_string(session));
        }
    }
    // 15 inserts per session in 2 sessions give 30 keys, all different.
    EXPECT_EQ(distinct.size(), 2u * PerSession);
}
