/*
 * Tests InsertWithNewKey, which inserts one row and returns its key, by the exact statements it
 * sends through RecordingStatement for each repository type. NamedConnection gives a statement
 * only a DBMS name, which is how the fourth kind, DatabaseTeradata, is read as PostgreSQL or
 * Teradata. Thing builds the insert of "O'Neil" into qv_thing together with its read-back query by
 * upper-cased name. Each case checks the texts, that the scripted key 42 comes back and that no
 * column binding remains afterwards.
 */
#include "DaoLib/core/NewKeyInserts.h"
#include "RecordingStatement.h"
#include "rdbms/IConnection.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <memory>
#include <stdexcept>
#include <string>
#include <utility>
#include <vector>

using namespace Quorvelant;
using namespace Quorvelant::Dao;

namespace
{
// A connection that only names its DBMS, as SQL_DBMS_NAME reports it.
class NamedConnection : public Rdbms::IConnection
{
public:
    // Every member but GetDbmsName returns an empty value; CreateStatement gives nullptr and the
    // environment stays null.
    explicit NamedConnection(std::wstring dbmsName) : dbmsName(std::move(dbmsName)) {}
    std::shared_ptr<Rdbms::IStatement> CreateStatement() override { return nullptr; }
    std::vector<Rdbms::DiagnosticRecord> GetDiagnostics() const override { return {}; }
    const std::shared_ptr<Rdbms::IEnvironment>& GetEnvironment() const override { return environment; }
    std::vector<int> GetDatabaseTypes() override { return {}; }
    std::wstring GetDriverName() override { return L""; }
    std::wstring GetDriverVersion() override { return L""; }
    std::wstring GetDatabaseName() override { return L""; }
    std::wstring GetDbmsName() override { return dbmsName; }
    std::wstring GetDbmsVersion() override { return L""; }
    std::wstring GetServerName() override { return L""; }

private:
    std::wstring dbmsName;
    std::shared_ptr<Rdbms::IEnvironment> environment;
};

// An insert of one text into qv_thing, found again by that text; generated: the database makes the key.
NewKeyInsert Thing(bool generated)
{
    // Positional: table, key column, sequence (nullptr when not generated), value column, the
    // values writer, and the read-back query writer that finds the row again by its name.
    return {L"qv_thing",
            L"th_key",
            generated ? L"qv_thing_seq" : nullptr,
            L"th_name",
            [](StatementText& sql) { sql << Literal{L"O'Neil"}; },
            [](StatementText& sql) {
                sql << L"SELECT th_key FROM " << Table{L"qv_thing"} << L" WHERE UPPER(th_name) = UPPER("
                    << Literal{L"O'Neil"} << L")";
            }};
}

struct Case
{
    std::string name;
    DatabaseType type;
    // Empty: the statement has no connection.
    std::wstring dbmsName;
    std::wstring terminator;
    bool generated;
    std::vector<std::wstring> expected;
};
} // namespace

// Each repository database reads a new key back by its own rule; the fourth kind is PostgreSQL only when the
// connection says so.
TEST(NewKeyInsertsTest, EachDatabaseReadsTheKeyBackByItsOwnRule)
{
    // Generated and given keys differ per type: with a given key Oracle and Teradata skip the
    // sequence or NULL key column and read back by name, while PostgreSQL still uses RETURNING.
    const std::vector<Case> cases{
        {"SQL Server: the key through a table variable, which a trigger on the table does not refuse",
         DatabaseSqlServer,
         L"Microsoft SQL Server",
         L";",
         true,
         {L"SET NOCOUNT ON;\nDECLARE @keys TABLE (k INT);\nINSERT INTO p.qv_thing (th_name) OUTPUT INSERTED.th_key "
          L"INTO @keys VALUES ('O''Neil');\nSET NOCOUNT OFF;\nSELECT k FROM @keys;"}},
        {"DB2",
         DatabaseDb2,
         L"DB2/LINUXX8664",
         L";",
         true,
         {L"SELECT th_key FROM FINAL TABLE (INSERT INTO p.qv_thing (th_name) VALUES ('O''Neil'));"}},
        {"Oracle: the sequence beside its table",
         DatabaseOracle,
         L"Oracle",
         L"",
         true,
         {L"INSERT INTO p.qv_thing (th_key, th_name) VALUES (p.qv_thing_seq.nextval, 'O''Neil')",
          L"SELECT p.qv_thing_seq.currval FROM dual"}},
        {"Oracle, a given key",
         DatabaseOracle,
         L"Oracle",
         L"",
         false,
         {L"INSERT INTO p.qv_thing (th_name) VALUES ('O''Neil')",
          L"SELECT th_key FROM p.qv_thing WHERE UPPER(th_name) = UPPER('O''Neil')"}},
        {"Teradata: the read-back under the table's lock, in the insert's transaction",
         DatabaseTeradata,
         L"Teradata",
         L";",
         true,
         {L"BEGIN TRANSACTION;", L"LOCKING TABLE p.qv_thing FOR WRITE;",
          L"INSERT INTO p.qv_thing (th_key, th_name) VALUES (NULL, 'O''Neil');",
          L"SELECT th_key FROM p.qv_thing WHERE UPPER(th_name) = UPPER('O''Neil');", L"END TRANSACTION;"}},
        {"the fourth kind on a statement without a connection is Teradata",
         DatabaseTeradata,
         L"",
         L";",
         true,
         {L"BEGIN TRANSACTION;", L"LOCKING TABLE p.qv_thing FOR WRITE;",
          L"INSERT INTO p.qv_thing (th_key, th_name) VALUES (NULL, 'O''Neil');",
          L"SELECT th_key FROM p.qv_thing WHERE UPPER(th_name) = UPPER('O''Neil');", L"END TRANSACTION;"}},
        {"Teradata, a given key: nothing to keep apart",
         DatabaseTeradata,
         L"Teradata",
         L";",
         false,
         {L"INSERT INTO p.qv_thing (th_name) VALUES ('O''Neil');",
          L"SELECT th_key FROM p.qv_thing WHERE UPPER(th_name) = UPPER('O''Neil');"}},
        {"PostgreSQL, read as the fourth kind",
         DatabaseTeradata,
         L"PostgreSQL",
         L";",
         true,
         {L"INSERT INTO p.qv_thing (th_key, th_name) VALUES (NULL, 'O''Neil') RETURNING th_key;"}},
        {"PostgreSQL, a given key",
         DatabaseTeradata,
         L"PostgreSQL",
         L";",
         false,
         {L"INSERT INTO p.qv_thing (th_name) VALUES ('O''Neil') RETURNING th_key;"}},
    };
    // The prefix goes before the table and before Oracle's sequence alike, as in
    // p.qv_thing_seq.nextval.
    const std::wstring prefix = L"p.";
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.name);
        RecordingStatement statement;
        // An empty name leaves the statement's connection null, which the cases show is read as
        // Teradata.
        if (!c.dbmsName.empty())
            statement.connection = std::make_shared<NamedConnection>(c.dbmsName);
        // One scripted row serves whichever statement fetches the key, so every form must return
        // 42.
        statement.rows = {42};
        EXPECT_EQ(InsertWithNewKey(statement, c.type, prefix, c.terminator, Thing(c.generated)), 42);
        EXPECT_EQ(statement.texts, c.expected);
        EXPECT_TRUE(statement.bound.empty()) << "no binding outlives the insert";
    }
}

TEST(NewKeyInsertsTest, AFailureLeavesTheSessionAsItFoundIt)
{
    const std::wstring prefix = L"p.";
    const std::wstring terminator = L";";

    // A batch that breaks off would leave the row counts off, and changes tell by them whether a row matched.
    RecordingStatement sqlServer;
    // The failing text is the whole SQL Server batch; the separate "SET NOCOUNT OFF;" that follows
    // shows counting is turned back on after the error.
    sqlServer.failOn = L"SET NOCOUNT ON;\nDECLARE @keys TABLE (k INT);\nINSERT INTO p.qv_thing (th_name) OUTPUT "
                       L"INSERTED.th_key INTO @keys VALUES ('O''Neil');\nSET NOCOUNT OFF;\nSELECT k FROM @keys;";
    EXPECT_THROW(InsertWithNewKey(sqlServer, DatabaseSqlServer, prefix, terminator, Thing(true)), std::runtime_error);
    EXPECT_EQ(sqlServer.texts, (std::vector<std::wstring>{sqlServer.failOn, L"SET NOCOUNT OFF;"}));

    // The insert and its read-back go together or not at all, and the lock goes with them.
    RecordingStatement teradata;
    // Failing at the read-back ends the transaction with ROLLBACK instead of END TRANSACTION.
    teradata.failOn = L"SELECT th_key FROM p.qv_thing WHERE UPPER(th_name) = UPPER('O''Neil');";
    EXPECT_THROW(InsertWithNewKey(teradata, DatabaseTeradata, prefix, terminator, Thing(true)), std::runtime_error);
    EXPECT_EQ(teradata.texts, (std::vector<std::wstring>{L"BEGIN TRANSACTION;", L"LOCKING TABLE p.qv_thing FOR WRITE;",
                                                         L"INSERT INTO p.qv_thing (th_key, th_name) VALUES (NULL, "
                                                         L"'O''Neil');",
                                                         teradata.failOn, L"ROLLBACK;"}));
}

// A copy from a row that does not exist adds nothing: its read-back would find an older row of the same text.
TEST(NewKeyInsertsTest, AnInsertFromAQueryThatAddsNoRowGivesMinusOne)
{
    NewKeyInsert copy = Thing(true);
    copy.writeValues = [](StatementText& sql) {
        sql << L"th_name FROM " << Table{L"qv_thing_v"} << L" WHERE th_key = " << std::int32_t{7};
    };
    // With fromSelect the values writer supplies a SELECT tail, and the insert puts NULL for the
    // key in front of it.
    copy.fromSelect = true;
    const std::wstring prefix = L"p.";
    const std::wstring terminator = L";";
    const std::wstring insert =
        L"INSERT INTO p.qv_thing (th_key, th_name) SELECT NULL, th_name FROM p.qv_thing_v WHERE th_key = 7;";
    RecordingStatement statement;
    // NoData on the insert marks it as adding no row, so no read-back is sent, the transaction
    // still ends with END TRANSACTION, and the result is -1 although a row 42 is scripted.
    statement.noDataOn = insert;
    statement.rows = {42};
    EXPECT_EQ(InsertWithNewKey(statement, DatabaseTeradata, prefix, terminator, copy), -1);
    EXPECT_EQ(statement.texts, (std::vector<std::wstring>{L"BEGIN TRANSACTION;", L"LOCKING TABLE p.qv_thing FOR WRITE;",
                                                          insert, L"END TRANSACTION;"}));
}
