/*
 * Exercises the QvOdbc front functions through the process-wide dispatcher: handle validation,
 * allocation rules, a direct connection to a test data source, and the misuse that must end the
 * process. Most front functions turn the dispatcher's InvalidHandleException into
 * SQL_INVALID_HANDLE, while QvOdbcGetMaxRowSize lets it escape. A programming error instead takes
 * the fatal path, which writes a fixed lead text and the reason to standard error and then aborts,
 * so those cases run as death tests. Tests whose suite name contains DatabaseTest need the data
 * sources of tools/test-env.sh.
 */
#include "OdbcClientLib/QvOdbcDispatcher.h"
#include "tests/OdbcClientLib/OdbcBridgeFixture.h"

#include <gtest/gtest.h>

#include <csignal>
#include <cstdio>
#include <functional>

namespace Quorvelant::Testing
{
// Runs every shared BridgeDatabaseTest against architecture 1 with both the SQLite and the
// PostgreSQL data source, and the flag marks which target is PostgreSQL.
INSTANTIATE_TEST_SUITE_P(Direct, BridgeDatabaseTest,
                         ::testing::Values(BridgeTarget{1, L"yvd_sqlite", false}, BridgeTarget{1, L"yvd_pg", true}));

namespace
{
using ::testing::KilledBySignal;

// A value no dispatcher has issued.
const SQLHANDLE NeverIssued = reinterpret_cast<SQLHANDLE>(uintptr_t{0x7FFFFFFF0});

// Each call gets the same unissued handle in the position its function validates; no call here
// reaches a back end, so the buffers only need to exist.
TEST(QvOdbcApi, EveryHandleTakingFunctionAnswersMinusTwoForAHandleNeverIssued)
{
    const SQLHANDLE h = NeverIssued;
    SQLHANDLE out = SQL_NULL_HANDLE;
    SQLWCHAR text[8] = {};
    SQLCHAR narrow[8] = {};
    SQLLEN length = 0;
    SQLSMALLINT count = 0;
    const SQLWCHAR empty[] = {0};
    // Each call is paired with its function's name, so a failing expectation reports which
    // function answered wrongly.
    const std::pair<const char*, std::function<SQLRETURN()>> calls[] = {
        {"SQLAllocConnect", [&] { return QvOdbc::SQLAllocConnect(h, &out); }},
        {"QvOdbcConnect", [&] { return QvOdbc::QvOdbcConnect(h, empty, empty, empty, 1); }},
        {"SQLDisconnect", [&] { return QvOdbc::SQLDisconnect(h); }},
        {"SQLFreeConnect", [&] { return QvOdbc::SQLFreeConnect(h); }},
        {"SQLFreeEnv", [&] { return QvOdbc::SQLFreeEnv(h); }},
        {"SQLAllocStmt", [&] { return QvOdbc::SQLAllocStmt(h, &out); }},
        {"SQLFreeStmt", [&] { return QvOdbc::SQLFreeStmt(h, SQL_DROP); }},
        {"SQLExecDirectA", [&] { return QvOdbc::SQLExecDirectA(h, narrow, SQL_NTS); }},
        {"SQLExecDirectW", [&] { return QvOdbc::SQLExecDirectW(h, text, SQL_NTS); }},
        {"SQLBindCol", [&] { return QvOdbc::SQLBindCol(h, 1, SQL_C_CHAR, narrow, 8, &length); }},
        {"SQLBindParameter",
         [&] {
             return QvOdbc::SQLBindParameter(h, 1, SQL_PARAM_INPUT, SQL_C_CHAR, SQL_CHAR, 8, 0, narrow, 8, &length);
         }},
        {"SQLFetch", [&] { return QvOdbc::SQLFetch(h); }},
        {"SQLRowCount", [&] { return QvOdbc::SQLRowCount(h, &length); }},
        {"SQLNumResultCols", [&] { return QvOdbc::SQLNumResultCols(h, &count); }},
        {"SQLDescribeColA",
         [&] { return QvOdbc::SQLDescribeColA(h, 1, narrow, 8, &count, &count, nullptr, &count, &count); }},
        {"SQLColAttributesA",
         [&] { return QvOdbc::SQLColAttributesA(h, 1, SQL_COLUMN_DISPLAY_SIZE, nullptr, 0, nullptr, &length); }},
        {"SQLTablesW", [&] { return QvOdbc::SQLTablesW(h, nullptr, 0, nullptr, 0, nullptr, 0, nullptr, 0); }},
        {"SQLGetInfoA", [&] { return QvOdbc::SQLGetInfoA(h, SQL_DBMS_NAME, narrow, 8, &count); }},
        {"SQLGetInfoW", [&] { return QvOdbc::SQLGetInfoW(h, SQL_DBMS_NAME, text, 16, &count); }},
        {"SQLSetConnectOptionA", [&] { return QvOdbc::SQLSetConnectOptionA(h, SQL_LOGIN_TIMEOUT, 5); }},
        {"SQLErrorA",
         [&] { return QvOdbc::SQLErrorA(h, SQL_NULL_HDBC, SQL_NULL_HSTMT, narrow, nullptr, narrow, 8, &count); }},
        {"SQLErrorW",
         [&] { return QvOdbc::SQLErrorW(SQL_NULL_HENV, h, SQL_NULL_HSTMT, text, nullptr, text, 8, &count); }},
        {"SQLErrorW without handles",
         [&] {
             // With all three handles null there is nothing to query, so this also counts as an
             // invalid handle.
             return QvOdbc::SQLErrorW(SQL_NULL_HENV, SQL_NULL_HDBC, SQL_NULL_HSTMT, text, nullptr, text, 8, &count);
         }},
        {"SQLGetDiagRecW",
         [&] { return QvOdbc::SQLGetDiagRecW(SQL_HANDLE_STMT, h, 1, text, nullptr, text, 8, &count); }},
    };
    for (const auto& [name, call] : calls)
        EXPECT_EQ(call(), SQL_INVALID_HANDLE) << name;
    // QvOdbcGetMaxRowSize returns an optional rather than an SQLRETURN, so it has no code for a
    // bad handle and lets the exception through.
    EXPECT_THROW(QvOdbc::QvOdbcGetMaxRowSize(h, 1), QvOdbcDispatcher::InvalidHandleException);
}

TEST(QvOdbcApi, AllocationRulesOfTheOutPointers)
{
    // A null out pointer for an environment is an ordinary SQL_ERROR, whereas a null one for a
    // connection or statement aborts (see the Misuse cases below).
    EXPECT_EQ(QvOdbc::SQLAllocEnv(nullptr), SQL_ERROR);

    SQLHENV environment = SQL_NULL_HENV;
    ASSERT_EQ(QvOdbc::SQLAllocEnv(&environment), SQL_SUCCESS);
    SQLHDBC connection = SQL_NULL_HDBC;
    ASSERT_EQ(QvOdbc::SQLAllocConnect(environment, &connection), SQL_SUCCESS);
    EXPECT_NE(connection, nullptr);
    // All kinds draw from one counter, so a connection's value never equals its environment's.
    EXPECT_NE(connection, environment);
    // A handle of the wrong kind is not a handle of this kind.
    SQLHDBC wrongKind = SQL_NULL_HDBC;
    // Lookups are per kind: a connection value passed where an environment is expected is
    // rejected.
    EXPECT_EQ(QvOdbc::SQLAllocConnect(connection, &wrongKind), SQL_INVALID_HANDLE);

    // Unconnected: error queries have nothing to say, and the handles free without a back end.
    SQLWCHAR state[6] = {'x', 0};
    // The buffers are preset to "x" so that the checks below can see the query clear them even
    // though it finds nothing.
    SQLWCHAR message[8] = {'x', 0};
    // An unconnected connection has no back-end handles behind it, so the query answers
    // SQL_NO_DATA without asking any back end.
    EXPECT_EQ(QvOdbc::SQLErrorW(environment, connection, SQL_NULL_HSTMT, state, nullptr, message, 8, nullptr),
              SQL_NO_DATA);
    EXPECT_EQ(state[0], 0);
    EXPECT_EQ(message[0], 0);
    EXPECT_EQ(QvOdbc::SQLGetDiagRecW(SQL_HANDLE_ENV, environment, 1, state, nullptr, message, 8, nullptr), SQL_NO_DATA);
    // SQL_HANDLE_DESC is not a kind the dispatcher issues, so even a live environment value
    // answers SQL_INVALID_HANDLE.
    EXPECT_EQ(QvOdbc::SQLGetDiagRecW(SQL_HANDLE_DESC, environment, 1, state, nullptr, message, 8, nullptr),
              SQL_INVALID_HANDLE);
    // Accepted before a connect: the dispatcher keeps the option and replays it at connect time.
    EXPECT_EQ(QvOdbc::SQLSetConnectOptionA(connection, SQL_LOGIN_TIMEOUT, 30), SQL_SUCCESS);
    // Disconnecting a handle that never connected succeeds without a back end.
    EXPECT_EQ(QvOdbc::SQLDisconnect(connection), SQL_SUCCESS);
    EXPECT_EQ(QvOdbc::SQLFreeConnect(connection), SQL_SUCCESS);
    EXPECT_EQ(QvOdbc::SQLFreeEnv(environment), SQL_SUCCESS);

    // A freed environment gives no connection, and the out pointer is left null.
    connection = NeverIssued;
    // The out pointer was preset to a non-null value so that the check below proves it is
    // overwritten with null on failure.
    EXPECT_EQ(QvOdbc::SQLAllocConnect(environment, &connection), SQL_INVALID_HANDLE);
    EXPECT_EQ(connection, nullptr);
    // A second free of the same environment finds nothing to free.
    EXPECT_EQ(QvOdbc::SQLFreeEnv(environment), SQL_INVALID_HANDLE);
}

TEST(QvOdbcApiDatabaseTest, DirectConnectionsHaveNoRowSizeLimitAndReplayTheirLoginTimeout)
{
    ASSERT_TRUE(TestServersAreUp());
    SQLHENV environment = SQL_NULL_HENV;
    SQLHDBC connection = SQL_NULL_HDBC;
    ASSERT_EQ(QvOdbc::SQLAllocEnv(&environment), SQL_SUCCESS);
    ASSERT_EQ(QvOdbc::SQLAllocConnect(environment, &connection), SQL_SUCCESS);
    // Set before connecting, so the connect must replay it to the back end before connecting; a
    // failed replay would fail the connect.
    ASSERT_EQ(QvOdbc::SQLSetConnectOptionA(connection, SQL_LOGIN_TIMEOUT, 30), SQL_SUCCESS);
    ASSERT_EQ(QvOdbc::QvOdbcConnect(connection, W(L"yvd_sqlite").c_str(), W(L"").c_str(), W(L"").c_str(), 1),
              SQL_SUCCESS)
        << Diagnostics(SQL_HANDLE_DBC, connection);
    // Architecture 1 is the direct back end, which sets no row size limit.
    EXPECT_EQ(QvOdbc::QvOdbcGetMaxRowSize(connection, 10), std::nullopt);
    EXPECT_EQ(QvOdbc::SQLDisconnect(connection), SQL_SUCCESS);
    // After the disconnect the handle still exists but has no back end, so the call throws a logic
    // error and not an invalid-handle error.
    EXPECT_THROW(QvOdbc::QvOdbcGetMaxRowSize(connection, 10), std::logic_error);
    EXPECT_EQ(QvOdbc::SQLFreeConnect(connection), SQL_SUCCESS);
    EXPECT_EQ(QvOdbc::SQLFreeEnv(environment), SQL_SUCCESS);
}

// The test expects no back end of architecture 2 to be registered; listing reports that as an
// exception, whereas connecting with it aborts.
TEST(QvOdbcApi, ListingAnArchitectureWithoutBackEndThrows)
{
    try
    {
        QvOdbc::QvOdbcListDataSources(2);
        // Reached only when the call returns normally.
        ADD_FAILURE() << "no exception";
    }
    catch (const std::runtime_error& error)
    {
        EXPECT_STREQ(error.what(), "No such back end available with that architecture");
    }
}

// Fatal misuse: each case ends the process with the fatal text on standard error.
struct FatalCase
{
    // Used as the test's parameter name, so it may hold only letters, digits and underscores.
    const char* name;
    // Runs inside the death-test child process.
    std::function<void()> misuse;
    // The reason expected after the fixed lead text on standard error.
    const char* text;
};

// Lets gtest print a case by its name rather than by its raw bytes.
std::ostream& operator<<(std::ostream& out, const FatalCase& fatal)
{
    return out << fatal.name;
}

// Names each instantiated case after its FatalCase name.
std::string FatalCaseName(const ::testing::TestParamInfo<FatalCase>& info)
{
    return info.param.name;
}

class QvOdbcApiFatal : public ::testing::TestWithParam<FatalCase>
{
};

// Allocates a new environment and connection without connecting, so the connection has no back end
// behind it.
SQLHDBC UnconnectedConnection()
{
    SQLHENV environment = SQL_NULL_HENV;
    SQLHDBC connection = SQL_NULL_HDBC;
    QvOdbc::SQLAllocEnv(&environment);
    QvOdbc::SQLAllocConnect(environment, &connection);
    return connection;
}

// Connects architecture 1 to the SQLite data source and runs a one-column query, so the statement
// has a result column 1; the results go unchecked, so a failed setup appears as a different death
// text.
SQLHSTMT SqliteStatement()
{
    SQLHDBC connection = UnconnectedConnection();
    QvOdbc::QvOdbcConnect(connection, W(L"yvd_sqlite").c_str(), W(L"").c_str(), W(L"").c_str(), 1);
    SQLHSTMT statement = SQL_NULL_HSTMT;
    QvOdbc::SQLAllocStmt(connection, &statement);
    Platform::SqlWString sql = W(L"SELECT 1");
    QvOdbc::SQLExecDirectW(statement, sql.data(), SQL_NTS);
    return statement;
}

// The expected text is anchored with ^ and $, so standard error must hold exactly the lead, the
// reason and one newline; fatal.text goes into the regular expression unchanged, so a reason with
// metacharacters such as '|' must escape them, as the handler test does.
void ExpectEndsTheProcess(const FatalCase& fatal)
{
    const std::string expected =
        std::string("^An internal error has occurred and this application will exit.\n\n") + fatal.text + "\n$";
    // EXPECT_EXIT runs the misuse in a child process and checks that it died of SIGABRT.
    EXPECT_EXIT(fatal.misuse(), KilledBySignal(SIGABRT), expected);
}

TEST_P(QvOdbcApiFatal, EndsTheProcess)
{
    // Runs only cases that need no server.
    ExpectEndsTheProcess(GetParam());
}

// The misuse of a statement, which takes a data source of the test servers.
class QvOdbcApiFatalDatabaseTest : public QvOdbcApiFatal
{
};

TEST_P(QvOdbcApiFatalDatabaseTest, EndsTheProcess)
{
    // Runs the cases that need a statement on a live SQLite connection.
    ExpectEndsTheProcess(GetParam());
}

// Each case makes a call that the dispatcher treats as a programming error rather than an error
// code.
INSTANTIATE_TEST_SUITE_P(
    Misuse, QvOdbcApiFatal,
    ::testing::Values(FatalCase{"AllocConnectWithoutOutPointer",
                                [] {
                                    SQLHENV environment = SQL_NULL_HENV;
                                    QvOdbc::SQLAllocEnv(&environment);
                                    // A null out pointer fails a precondition, whose text names
                                    // the source file and the position of the check.
                                    QvOdbc::SQLAllocConnect(environment, nullptr);
                                },
                                "Precondition failed at OdbcClientLib/QvOdbcDispatcher.cpp:163"},
                      FatalCase{"AllocStmtWithoutOutPointer",
                                [] { QvOdbc::SQLAllocStmt(UnconnectedConnection(), nullptr); },
                                "Precondition failed at OdbcClientLib/QvOdbcDispatcher.cpp:269"},
                      FatalCase{"StatementOnUnconnectedHandle",
                                [] {
                                    // The dispatcher throws a logic error here, and the front
                                    // function's frame turns that into the fatal path.
                                    SQLHSTMT statement;
                                    QvOdbc::SQLAllocStmt(UnconnectedConnection(), &statement);
                                },
                                "Attempting to allocate a statement on an unconnected handle"},
                      FatalCase{"GetInfoOnUnconnectedHandle",
                                [] {
                                    char name[16];
                                    // GetInfo needs a back-end connection, so an unconnected
                                    // handle is fatal rather than SQL_ERROR.
                                    QvOdbc::SQLGetInfoA(UnconnectedConnection(), SQL_DBMS_NAME, name, 16, nullptr);
                                },
                                "Cannot call GetInfo on a disconnected connection handle"},
                      FatalCase{"SetConnectOptionOtherThanLoginTimeout",
                                [] { QvOdbc::SQLSetConnectOptionA(UnconnectedConnection(), SQL_ACCESS_MODE, 1); },
                                "SQLSetConnectOptionA only works with SQL_LOGIN_TIMEOUT"},
                      FatalCase{"ConnectWithArchitectureWithoutBackEnd",
                                [] {
                                    const SQLWCHAR empty[] = {0};
                                    // The same missing architecture that makes listing throw ends
                                    // the process when connecting.
                                    QvOdbc::QvOdbcConnect(UnconnectedConnection(), empty, empty, empty, 2);
                                },
                                "No such back end available with that architecture"}),
    FatalCaseName);

// Needs a live statement, hence the database suite.
INSTANTIATE_TEST_SUITE_P(Misuse, QvOdbcApiFatalDatabaseTest,
                         ::testing::Values(FatalCase{"ColAttributesOtherThanDisplaySize",
                                                     [] {
                                                         SQLLEN value = 0;
                                                         // Column 1 exists after the query, so only the
                                                         // SQL_COLUMN_LENGTH field makes this fatal.
                                                         QvOdbc::SQLColAttributesA(SqliteStatement(), 1,
                                                                                   SQL_COLUMN_LENGTH, nullptr, 0,
                                                                                   nullptr, &value);
                                                     },
                                                     "SQLColAttributesA only works for SQL_COLUMN_DISPLAY_SIZE"}),
                         FatalCaseName);

// The handler is registered on the process-wide dispatcher inside the child process, so the
// parent's dispatcher keeps none.
TEST(QvOdbcApiFatalHandler, TheRegisteredHandlerHearsFirst)
{
    EXPECT_EXIT(
        {
            QvOdbcDispatcher::Instance().SetFatalErrorHandler([](const std::wstring& text) {
                // The "|" marks where the handler's copy ends, so the expected text can tell it
                // apart from the copy that follows on standard error.
                std::fprintf(stderr, "handler: %s|\n", Platform::WideToUtf8(text).c_str());
            });
            QvOdbc::SQLSetConnectOptionA(UnconnectedConnection(), SQL_ACCESS_MODE, 1);
        },
        KilledBySignal(SIGABRT),
        "^handler: An internal error has occurred and this application will exit.\n\n"
        "SQLSetConnectOptionA only works with SQL_LOGIN_TIMEOUT\\|\n"
        "An internal error has occurred and this application will exit.\n\n"
        "SQLSetConnectOptionA only works with SQL_LOGIN_TIMEOUT\n$");
}
} // namespace
} // namespace Quorvelant::Testing
