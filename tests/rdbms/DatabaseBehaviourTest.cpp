// Behaviour of the relational layer against a real database; each database instantiates these once.
#include "DatabaseTest.h"

#include "OdbcClientLib/QvOdbcApi.h"
#include "platform/TextConversion.h"
#include "rdbms/ColumnData.h"
#include "rdbms/CompoundDataType.h"
#include "rdbms/Connection.h"
#include "rdbms/ExceptionBase.h"
#include "rdbms/ScalarDataType.h"
#include "rdbms/SqlText.h"
#include "rdbms/Statement.h"

#include <gmock/gmock.h>

#include <memory>
#include <vector>

using namespace Quorvelant;
using namespace Quorvelant::Rdbms;
using testing::HasSubstr;
using testing::StartsWith;

namespace
{
using Long = ScalarDataType<long, SQL_C_SLONG>;
using Text = CompoundDataType<wchar_t, SQL_C_WCHAR>;
using Timestamp = ScalarDataType<TIMESTAMP_STRUCT, SQL_C_TIMESTAMP>;

// One result row, with a buffer per selected column, bound by name in select order.
struct Row
{
    Long id;
    Text name;
    Timestamp created;

    std::vector<ColumnBinding> GetColumnBindings()
    {
        // Each entry is a name, a buffer, an item count and flags. 40 matches the varchar(40)
        // column, and flags 0 refuse cut text.
        return {{L"id", &id, 1, 0}, {L"name", &name, 40, 0}, {L"created", &created, 1, 0}};
    }
};

// A buffer of a C type no driver knows.
class UnknownType : public IDataType
{
public:
    void Allocate(size_t, int) override {}
    // A C type the layer does not know: column binds fail in the driver, and parameter binds fail
    // with a runtime_error from the layer.
    SQLSMALLINT GetCType() const override { return 9999; }
    SQLLEN GetBufferLength() const override { return sizeof(value); }
    SQLPOINTER GetBuffer() override { return &value; }
    SQLLEN* GetIndicator() override { return &indicator; }
    SQLULEN GetColumnSize() const override { return 0; }

private:
    long long value = 0;
    SQLLEN indicator = SQL_NULL_DATA;
};

} // namespace

TEST_P(DatabaseTest, RunsWideSqlWithTypedBindings)
{
    // Table() names a table for this test; SetUp has already dropped any leftover of it.
    Run(L"CREATE TABLE " + Table() + L" (id integer, name varchar(40), created timestamp)");
    Run(L"INSERT INTO " + Table() + L" VALUES (1, 'plain', '2024-02-29 13:45:10')");
    // The awkward text comes from the database parameter and is quoted by QuoteSqlLiteral, so it
    // must come back unchanged.
    Run(L"INSERT INTO " + Table() + L" VALUES (2, " + QuoteSqlLiteral(GetParam().awkwardText) + L", NULL)");
    // The smallest integer sorts last under ORDER BY id DESC and carries a NULL name. The three
    // rows thus cover a null timestamp, a full row and a null text.
    Run(L"INSERT INTO " + Table() + L" VALUES (-2147483648, NULL, '1999-12-31 23:59:59')");

    Row row;
    // Bindings are made before the SELECT runs and hold across Execute, so every Fetch writes
    // straight into row.
    statement->BindColumns(row.GetColumnBindings());
    EXPECT_EQ(Run(L"SELECT id, name, created FROM " + Table() + L" ORDER BY id DESC"), StatementResult::Success);
    EXPECT_EQ(statement->GetResultColumnCount(), 3);

    ASSERT_EQ(statement->Fetch(), StatementResult::Success);
    EXPECT_EQ(row.id.GetValue(), 2);
    EXPECT_EQ(WideColumnToWString(row.name), GetParam().awkwardText);
    EXPECT_EQ(*row.created.GetIndicator(), SQL_NULL_DATA);

    ASSERT_EQ(statement->Fetch(), StatementResult::Success);
    EXPECT_EQ(row.id.GetValue(), 1);
    EXPECT_EQ(WideColumnToWString(row.name), L"plain");
    const TIMESTAMP_STRUCT& created = row.created.GetValue();
    EXPECT_EQ(created.year, 2024);
    EXPECT_EQ(created.month, 2);
    EXPECT_EQ(created.day, 29);
    EXPECT_EQ(created.hour, 13);
    EXPECT_EQ(created.minute, 45);
    EXPECT_EQ(created.second, 10);

    ASSERT_EQ(statement->Fetch(), StatementResult::Success);
    EXPECT_EQ(row.id.GetValue(), -2147483647 - 1);
    EXPECT_TRUE(row.name.IsNull());
    // WideColumnToWString turns a null text into an empty string rather than throwing.
    EXPECT_EQ(WideColumnToWString(row.name), L"");
    EXPECT_EQ(row.created.GetValue().year, 1999);

    EXPECT_EQ(statement->Fetch(), StatementResult::NoData);
    EXPECT_EQ(row.id.GetValue(), -2147483647 - 1) << "no data leaves the buffers alone";
    // CloseCursor is compared with an ODBC return code, not a StatementResult.
    EXPECT_EQ(statement->CloseCursor(), SQL_SUCCESS);
}

TEST_P(DatabaseTest, TextLongerThanItsBufferIsRefusedUnlessCutIsAccepted)
{
    Text text;
    // The second pass binds the same Text with the same size, which keeps its array and changes
    // only the flags.
    for (const int flags : {0, 1})
    {
        statement->BindColumns({{L"value", &text, 10, flags}});
        Run(L"SELECT 'abcdefghijÄ€klm' AS value");
        // The literal is longer than ten units, so the driver cuts it and reports SuccessWithInfo;
        // the flags decide only whether the cut value can then be read.
        EXPECT_EQ(statement->Fetch(), StatementResult::SuccessWithInfo);
        if (flags == 0)
        {
            try
            {
                WideColumnToWString(text);
                ADD_FAILURE() << "an overrun text was read";
            }
            catch (const std::logic_error& error)
            {
                EXPECT_STREQ(error.what(), "Data is not valid");
            }
        }
        else
        {
            EXPECT_EQ(WideColumnToWString(text), L"abcdefghij");
        }
    }
}

TEST_P(DatabaseTest, FailedStatementCarriesTheDriverRecords)
{
    try
    {
        // The missing table makes Execute throw. The message has the return code, a blank line,
        // then one bracketed line per driver record.
        Run(L"SELECT * FROM rdbms_no_such_table");
        FAIL() << "no exception";
    }
    catch (const ExceptionBase& error)
    {
        EXPECT_EQ(error.GetReturnCode(), SQL_ERROR);
        EXPECT_THAT(error.what(), StartsWith("ReturnCode = -1, Message = Execution of a SQL statement returned an "
                                             "error\n\n[State="));
        ASSERT_FALSE(error.GetDiagnosticRecords().empty());
        EXPECT_THAT(error.GetDiagnosticRecords().front().message, HasSubstr(L"rdbms_no_such_table"));
    }
    // After the exception the statement still holds the driver's record. GetErrorInfo returns it
    // with returnCode SQL_SUCCESS; with no record it gives SQL_NO_DATA instead (see
    // HandlesHandedInStayTheCallers).
    const ErrorInfo info = statement->GetErrorInfo();
    EXPECT_EQ(info.returnCode, SQL_SUCCESS);
    EXPECT_THAT(info.message, HasSubstr(L"rdbms_no_such_table"));
    EXPECT_NE(info.state[0], 0);

    // The statement stays usable.
    Long one;
    statement->BindColumns({{L"one", &one, 1, 0}});
    Run(L"SELECT 1");
    ASSERT_EQ(statement->Fetch(), StatementResult::Success);
    EXPECT_EQ(one.GetValue(), 1);
}

TEST_P(DatabaseTest, ChangesThatTouchNoRowAreNotErrors)
{
    Run(L"CREATE TABLE " + Table() + L" (id integer)");
    Run(L"INSERT INTO " + Table() + L" SELECT 1 UNION ALL SELECT 2 UNION ALL SELECT 3");
    // GetRowCount gives a pointer that is null when no count is available; inserting three
    // selected rows must report 3.
    ASSERT_TRUE(statement->GetRowCount());
    EXPECT_EQ(*statement->GetRowCount(), 3);

    for (const std::wstring& none :
         {L"UPDATE " + Table() + L" SET id = 0 WHERE id < 0", L"DELETE FROM " + Table() + L" WHERE id > 100"})
    {
        const StatementResult result = Run(none);
        // ODBC lets a searched UPDATE or DELETE that touches no row return SQL_NO_DATA. Both that
        // and Success are accepted, and a count, if given, must be 0.
        EXPECT_TRUE(result == StatementResult::NoData || result == StatementResult::Success);
        const std::unique_ptr<int> count = statement->GetRowCount();
        if (count)
        {
            EXPECT_EQ(*count, 0);
        }
    }
    // Deleting every row reports all three.
    EXPECT_EQ(Run(L"DELETE FROM " + Table()), StatementResult::Success);
    ASSERT_TRUE(statement->GetRowCount());
    EXPECT_EQ(*statement->GetRowCount(), 3);
}

TEST_P(DatabaseTest, ExecuteClosesTheOpenCursorAndKeepsTheBindings)
{
    std::vector<std::wstring> traced;
    // The callback receives each SQL text Execute runs, in order. It captures a local vector, so
    // it is cleared at the end of the test.
    statement->SetTraceCallback([&](const std::wstring& sql) { traced.push_back(sql); });
    Long value;
    statement->BindColumns({{L"v", &value, 1, 0}});
    Run(L"SELECT 1 AS v UNION ALL SELECT 2");
    ASSERT_EQ(statement->Fetch(), StatementResult::Success);
    // The first query still has a row unread; Execute must close that cursor before running, and
    // the bound value then receives the new result.
    Run(L"SELECT 40 + 2 AS v");
    ASSERT_EQ(statement->Fetch(), StatementResult::Success);
    EXPECT_EQ(value.GetValue(), 42);
    EXPECT_EQ(statement->Fetch(), StatementResult::NoData);
    EXPECT_EQ(traced, (std::vector<std::wstring>{L"SELECT 1 AS v UNION ALL SELECT 2", L"SELECT 40 + 2 AS v"}));
    statement->SetTraceCallback(nullptr);
}

TEST_P(DatabaseTest, FailedBindNamesItsColumn)
{
    Long first;
    Text second;
    UnknownType third;
    try
    {
        // The third binding fails in the driver. The message names it by its text and 1-based
        // position, and the two before it were already bound.
        statement->BindColumns({{L"a", &first, 1, 0}, {L"b", &second, 5, 0}, {L"c AS odd", &third, 1, 0}});
        FAIL() << "no exception";
    }
    catch (const ExceptionBase& error)
    {
        EXPECT_THAT(error.what(),
                    StartsWith("ReturnCode = -1, Message = Failed to bind the column [c AS odd][3] to a statement "
                               "handle\n\n[State="));
        // Only the driver's record is attached.
        ASSERT_EQ(error.GetDiagnosticRecords().size(), 1u);
        EXPECT_THAT(error.GetDiagnosticRecords()[0].message, HasSubstr(L"Invalid application buffer type"));
    }
    // The entries before it stay bound.
    Run(L"SELECT 7 AS a, 'x' AS b");
    ASSERT_EQ(statement->Fetch(), StatementResult::Success);
    EXPECT_EQ(first.GetValue(), 7);
    EXPECT_EQ(WideColumnToWString(second), L"x");
}

TEST_P(DatabaseTest, ConnectionAnswersDriverAndDbmsTexts)
{
    // dbmsWord is a word the database parameter expects to find in the DBMS name.
    EXPECT_THAT(connection->GetDbmsName(), HasSubstr(GetParam().dbmsWord));
    EXPECT_FALSE(connection->GetDbmsVersion().empty());
    EXPECT_FALSE(connection->GetDriverName().empty());
    EXPECT_FALSE(connection->GetDriverVersion().empty());
    // The database and server names are only called, not checked; they must not throw.
    connection->GetDatabaseName();
    connection->GetServerName();
    EXPECT_TRUE(connection->GetDatabaseTypes().empty()) << "none of the repository kinds";
    // A connection hands back the very environment that made it.
    EXPECT_EQ(connection->GetEnvironment(), environment);
}

TEST_P(DatabaseTest, PooledPairsAreReusedAndBounded)
{
    const DatabaseTarget& target = GetParam();
    // Once it has a pool, an environment and its pool hold each other until the process ends, as the
    // engine's one environment does; kept reachable to the end (never destroyed) so the leak check passes.
    static auto* const PooledForGood = new std::vector<std::shared_ptr<IEnvironment>>;
    // A pool of two. emplace_back returns the stored pointer, so pooled shares it with the static
    // list.
    const std::shared_ptr<IEnvironment> pooled = PooledForGood->emplace_back(MakeEnvironment(2));
    EXPECT_FALSE(pooled->IsStatementPoolExhausted());
    // The first lease is held through a unique_ptr so it can be released mid-test.
    auto first = std::make_unique<ConnectionStatementLease>(
        pooled->AcquireStatement(target.dsn, target.user, target.password, Architecture64));
    ConnectionStatementLease second =
        pooled->AcquireStatement(target.dsn, target.user, target.password, Architecture64);
    // Two leases get two different connections, and a third is refused with a runtime_error while
    // both are out.
    EXPECT_NE(first->GetConnection(), second.GetConnection());
    EXPECT_TRUE(pooled->IsStatementPoolExhausted());
    EXPECT_THROW(pooled->AcquireStatement(target.dsn, target.user, target.password, Architecture64),
                 std::runtime_error);

    Long value;
    first->GetStatement()->BindColumns({{L"v", &value, 1, 0}});
    first->GetStatement()->Execute(L"SELECT 5 AS v");
    ASSERT_EQ(first->GetStatement()->Fetch(), StatementResult::Success);
    EXPECT_EQ(value.GetValue(), 5);

    const std::shared_ptr<IConnection> reused = first->GetConnection();
    // Destroying the lease returns its connection and statement to the pool, which then has room
    // again.
    first.reset();
    EXPECT_FALSE(pooled->IsStatementPoolExhausted());
    const ConnectionStatementLease third =
        pooled->AcquireStatement(target.dsn, target.user, target.password, Architecture64);
    // The next lease reuses that same connection, which still points back at the pooled
    // environment.
    EXPECT_EQ(third.GetConnection(), reused);
    EXPECT_EQ(third.GetConnection()->GetEnvironment(), pooled);
}

TEST_P(DatabaseTest, HandlesHandedInStayTheCallers)
{
    const DatabaseTarget& target = GetParam();
    SQLHENV rawEnvironment = SQL_NULL_HENV;
    SQLHDBC rawConnection = SQL_NULL_HDBC;
    // The handles are made with raw ODBC calls so that the test, not the layer, owns them.
    ASSERT_EQ(QvOdbc::SQLAllocEnv(&rawEnvironment), SQL_SUCCESS);
    ASSERT_EQ(QvOdbc::SQLAllocConnect(rawEnvironment, &rawConnection), SQL_SUCCESS);
    ASSERT_TRUE(SQL_SUCCEEDED(QvOdbc::QvOdbcConnect(rawConnection, Platform::WideToSqlW(target.dsn).c_str(),
                                                    Platform::WideToSqlW(target.user).c_str(),
                                                    Platform::WideToSqlW(target.password).c_str(), Architecture64)));
    {
        // Inside this block the wrappers use the caller's handles; leaving the block destroys the
        // wrappers.
        const auto wrapped = MakeConnectionFromHandle(rawConnection, MakeEnvironmentFromHandle(rawEnvironment, 1));
        const auto onWrapped = wrapped->CreateStatement();
        Long value;
        onWrapped->BindColumns({{L"v", &value, 1, 0}});
        onWrapped->Execute(L"SELECT 3 AS v");
        ASSERT_EQ(onWrapped->Fetch(), StatementResult::Success);
        EXPECT_EQ(value.GetValue(), 3);
        EXPECT_EQ(onWrapped->GetErrorInfo().returnCode, SQL_NO_DATA) << "no error to report";
    }
    SQLHSTMT rawStatement = SQL_NULL_HSTMT;
    // Allocating a new statement handle on the raw connection shows the wrappers neither
    // disconnected nor freed it.
    EXPECT_EQ(QvOdbc::SQLAllocStmt(rawConnection, &rawStatement), SQL_SUCCESS) << "still connected";
    EXPECT_EQ(QvOdbc::SQLFreeStmt(rawStatement, SQL_DROP), SQL_SUCCESS);
    // The caller frees in ODBC's order: the statement, then disconnect, then the connection and
    // the environment.
    EXPECT_EQ(QvOdbc::SQLDisconnect(rawConnection), SQL_SUCCESS);
    EXPECT_EQ(QvOdbc::SQLFreeConnect(rawConnection), SQL_SUCCESS);
    EXPECT_EQ(QvOdbc::SQLFreeEnv(rawEnvironment), SQL_SUCCESS);
}

TEST_P(DatabaseTest, OwnedHandlesAreFreedWithTheirObjects)
{
    const DatabaseTarget& target = GetParam();
    SQLHDBC connectionHandle = SQL_NULL_HDBC;
    SQLHSTMT statementHandle = SQL_NULL_HSTMT;
    {
        // This time the environment made the connection, so the layer owns the handles.
        const auto owned = environment->Connect(target.dsn, target.user, target.password, Architecture64);
        const auto onOwned = owned->CreateStatement();
        // dynamic_cast to the concrete classes exposes the raw handles; it throws std::bad_cast if
        // the objects are of another type.
        connectionHandle = dynamic_cast<Connection&>(*owned).GetHandle();
        statementHandle = dynamic_cast<Statement&>(*onOwned).GetHandle();
    }
    // Once the objects are gone their handles have been freed, and the driver manager answers
    // SQL_INVALID_HANDLE for both.
    EXPECT_EQ(QvOdbc::SQLFreeStmt(statementHandle, SQL_CLOSE), SQL_INVALID_HANDLE);
    SQLHSTMT another = SQL_NULL_HSTMT;
    EXPECT_EQ(QvOdbc::SQLAllocStmt(connectionHandle, &another), SQL_INVALID_HANDLE);
}

// A statement whose parameters were released reads no buffer: its next run with a marker finds none bound.
TEST_P(DatabaseTest, ResetParametersLeavesNoParameterBound)
{
    const std::wstring query = L"SELECT CAST(? AS integer) + 1 AS v";
    Long parameter;
    *static_cast<SQLINTEGER*>(parameter.GetBuffer()) = 41;
    *parameter.GetIndicator() = 4;
    // Entries are direction, optional SQL type, buffer, item count and flags; the indicator 4 set
    // above makes 41 a valid value.
    statement->BindParameters({{SQL_PARAM_INPUT, std::nullopt, &parameter, 1, 0}});
    Run(query);
    // ResetParameters unbinds the buffer, so the second run has a marker with nothing bound and
    // throws.
    EXPECT_EQ(statement->ResetParameters(), SQL_SUCCESS);
    EXPECT_THROW(Run(query), ExceptionBase);
}

TEST_P(DatabaseTest, ParametersBindByTheirCType)
{
    Long parameter;
    *static_cast<SQLINTEGER*>(parameter.GetBuffer()) = 41;
    *parameter.GetIndicator() = 4;
    // With no SQL type given, the binding is worked out from the buffer's C type; 41 plus 1 is
    // read back as 42.
    statement->BindParameters({{SQL_PARAM_INPUT, std::nullopt, &parameter, 1, 0}});
    Long result;
    statement->BindColumns({{L"v", &result, 1, 0}});
    Run(L"SELECT CAST(? AS integer) + 1 AS v");
    ASSERT_EQ(statement->Fetch(), StatementResult::Success);
    EXPECT_EQ(result.GetValue(), 42);

    UnknownType unknown;
    try
    {
        // An explicit SQL_INTEGER does not help: the C type 9999 is still checked and refused.
        statement->BindParameters({{SQL_PARAM_INPUT, SQL_INTEGER, &unknown, 1, 0}});
        FAIL() << "no exception";
    }
    catch (const std::runtime_error& error)
    {
        EXPECT_STREQ(error.what(), "Unexpected SQL_C_XXX datatype used") << "even with an SQL type of its own";
    }
}
