// What the ODBC front functions do against real drivers, for any architecture: a test target compiles this
// file and instantiates BridgeDatabaseTest with its architectures and data sources.

#include "tests/OdbcClientLib/OdbcBridgeFixture.h"

#include <algorithm>
#include <cstring>

namespace Quorvelant::Testing
{
namespace
{
// Latin-1, CJK and a character outside the basic plane (a surrogate pair in UTF-16).
const std::wstring WideText = L"Gr\u00FC\u00DFe, \u6771\u4EAC \U0001F600";
// Inserted through narrow SQL and later read back wide, then converted to UTF-8 and compared with
// these same bytes.
const std::string NarrowText = "\xC3\x86r\xC3\xB8 \xE2\x82\xAC";

TEST_P(BridgeDatabaseTest, ListsTheDataSourcesOfTheOdbcIni)
{
    // Returns pairs of data source name and description for the chosen architecture.
    const auto sources = QvOdbc::QvOdbcListDataSources(target.architecture);
    const auto has = [&](const std::wstring& name, const std::wstring& description) {
        return std::find(sources.begin(), sources.end(), std::make_pair(name, description)) != sources.end();
    };
    // The description a driver manager lists is the data source's driver.
    EXPECT_TRUE(has(L"yvd_pg", L"PostgreSQL Unicode"));
    EXPECT_TRUE(has(L"yvd_sqlite", L"SQLite3"));
}

TEST_P(BridgeDatabaseTest, TextRoundTripsThroughParametersAndBoundColumns)
{
    BridgeConnection bridge(target.dataSource, target.architecture);
    ASSERT_TRUE(bridge.Connected()) << Diagnostics(SQL_HANDLE_DBC, bridge.connection);
    SQLHSTMT statement = bridge.Statement();
    const std::wstring table = Name(L"bridge_text");
    ASSERT_TRUE(
        BridgeConnection::Execute(statement, L"CREATE TEMPORARY TABLE " + table + L" (id INTEGER, label VARCHAR(40))"));

    // Wide text as a bound parameter.
    SQLINTEGER id = 1;
    Platform::SqlWString wide = W(WideText);
    // The length in bytes serves both as the buffer length and as the indicator read when the
    // statement executes.
    SQLLEN wideLength = static_cast<SQLLEN>(wide.size() * sizeof(SQLWCHAR));
    // A fixed-size integer needs neither buffer length nor indicator, so both are 0 and null.
    ASSERT_EQ(QvOdbc::SQLBindParameter(statement, 1, SQL_PARAM_INPUT, SQL_C_SLONG, SQL_INTEGER, 0, 0, &id, 0, nullptr),
              SQL_SUCCESS);
    ASSERT_EQ(QvOdbc::SQLBindParameter(statement, 2, SQL_PARAM_INPUT, SQL_C_WCHAR, SQL_WVARCHAR, 40, 0, wide.data(),
                                       wideLength, &wideLength),
              SQL_SUCCESS);
    ASSERT_TRUE(BridgeConnection::Execute(statement, L"INSERT INTO " + table + L" VALUES (?, ?)"));
    SQLLEN rows = -1;
    EXPECT_EQ(QvOdbc::SQLRowCount(statement, &rows), SQL_SUCCESS);
    EXPECT_EQ(rows, 1);
    // Releases both parameter bindings, so the next statement, which has no markers, runs without
    // them.
    EXPECT_EQ(QvOdbc::SQLFreeStmt(statement, SQL_RESET_PARAMS), SQL_SUCCESS);

    // Narrow (UTF-8) text in narrow SQL.
    std::string insert = "INSERT INTO " + Platform::WideToUtf8(table) + " VALUES (2, '" + NarrowText + "')";
    // The SQL text itself is UTF-8 and ends at its terminator because of SQL_NTS.
    ASSERT_EQ(QvOdbc::SQLExecDirectA(statement, reinterpret_cast<SQLCHAR*>(insert.data()), SQL_NTS), SQL_SUCCESS)
        << insert << "\n"
        << Diagnostics(SQL_HANDLE_STMT, statement);

    // ORDER BY fixes the fetch order: row 1 holds the wide insert, row 2 the narrow one.
    ASSERT_TRUE(BridgeConnection::Execute(statement, L"SELECT id, label FROM " + table + L" ORDER BY id"));
    SQLSMALLINT columns = 0;
    EXPECT_EQ(QvOdbc::SQLNumResultCols(statement, &columns), SQL_SUCCESS);
    EXPECT_EQ(columns, 2);
    SQLCHAR name[32] = {};
    SQLSMALLINT nameLength = 0, dataType = 0, digits = 0, nullable = 0;
    SQLULEN size = 0;
    EXPECT_EQ(
        QvOdbc::SQLDescribeColA(statement, 2, name, sizeof name, &nameLength, &dataType, &size, &digits, &nullable),
        SQL_SUCCESS);
    EXPECT_STREQ(reinterpret_cast<char*>(name), "label");
    SQLLEN displaySize = 0;
    EXPECT_EQ(QvOdbc::SQLColAttributesA(statement, 2, SQL_COLUMN_DISPLAY_SIZE, nullptr, 0, nullptr, &displaySize),
              SQL_SUCCESS);
    // The display size follows the declared VARCHAR(40).
    EXPECT_EQ(displaySize, 40);

    SQLINTEGER readId = 0;
    SQLLEN idIndicator = 0;
    SQLWCHAR label[64] = {};
    SQLLEN labelIndicator = 0;
    ASSERT_EQ(QvOdbc::SQLBindCol(statement, 1, SQL_C_SLONG, &readId, 0, &idIndicator), SQL_SUCCESS);
    // The buffer length is in bytes: 64 units × sizeof(SQLWCHAR).
    ASSERT_EQ(QvOdbc::SQLBindCol(statement, 2, SQL_C_WCHAR, label, sizeof label, &labelIndicator), SQL_SUCCESS);
    ASSERT_EQ(QvOdbc::SQLFetch(statement), SQL_SUCCESS) << Diagnostics(SQL_HANDLE_STMT, statement);
    EXPECT_EQ(readId, 1);
    EXPECT_EQ(Platform::SqlWToWide(label), WideText);
    // The indicator counts bytes of the text without the terminator, matching the length that was
    // bound.
    EXPECT_EQ(labelIndicator, static_cast<SQLLEN>(wide.size() * sizeof(SQLWCHAR)));
    ASSERT_EQ(QvOdbc::SQLFetch(statement), SQL_SUCCESS);
    EXPECT_EQ(readId, 2);
    // The narrow insert reads back wide and converts to the same UTF-8 bytes.
    EXPECT_EQ(Platform::SqlWToUtf8(label), NarrowText);
    EXPECT_EQ(QvOdbc::SQLFetch(statement), SQL_NO_DATA);

    // Closed, the statement runs again; now with the text bound narrow.
    EXPECT_EQ(QvOdbc::SQLFreeStmt(statement, SQL_CLOSE), SQL_SUCCESS);
    // Column 1 is still bound to the integer buffer and must be released before the label in the
    // new column 1 is bound narrow.
    EXPECT_EQ(QvOdbc::SQLFreeStmt(statement, SQL_UNBIND), SQL_SUCCESS);
    ASSERT_TRUE(BridgeConnection::Execute(statement, L"SELECT label FROM " + table + L" WHERE id = 1"));
    char narrow[64] = {};
    SQLLEN narrowIndicator = 0;
    ASSERT_EQ(QvOdbc::SQLBindCol(statement, 1, SQL_C_CHAR, narrow, sizeof narrow, &narrowIndicator), SQL_SUCCESS);
    ASSERT_EQ(QvOdbc::SQLFetch(statement), SQL_SUCCESS) << Diagnostics(SQL_HANDLE_STMT, statement);
    // A narrow binding receives the wide text as UTF-8.
    EXPECT_EQ(std::string(narrow), Platform::WideToUtf8(WideText));
    EXPECT_EQ(QvOdbc::SQLFreeStmt(statement, SQL_DROP), SQL_SUCCESS);
}

TEST_P(BridgeDatabaseTest, ReportsTheDriversDiagnostics)
{
    BridgeConnection bridge(target.dataSource, target.architecture);
    ASSERT_TRUE(bridge.Connected()) << Diagnostics(SQL_HANDLE_DBC, bridge.connection);
    SQLHSTMT statement = bridge.Statement();
    Platform::SqlWString wrong = W(L"SELEC 1 FROM nowhere_at_all");
    // The misspelled keyword makes the driver reject the statement.
    ASSERT_EQ(QvOdbc::SQLExecDirectW(statement, wrong.data(), SQL_NTS), SQL_ERROR);

    SQLWCHAR state[6] = {};
    SQLINTEGER nativeError = 0;
    SQLWCHAR message[512] = {};
    SQLSMALLINT length = 0;
    ASSERT_EQ(QvOdbc::SQLGetDiagRecW(SQL_HANDLE_STMT, statement, 1, state, &nativeError, message, 512, &length),
              SQL_SUCCESS);
    const std::string firstState = Platform::SqlWToUtf8(state);
    EXPECT_EQ(firstState.size(), 5u);
    EXPECT_NE(firstState, "00000");
    EXPECT_GT(length, 0);
    // The reported length counts characters, not bytes.
    EXPECT_EQ(Platform::SqlWLength(message), static_cast<size_t>(length));

    // The old-style query answers the same record, in either width.
    SQLWCHAR errorState[6] = {};
    // With null environment and connection, the statement handle alone selects the record.
    EXPECT_EQ(
        QvOdbc::SQLErrorW(SQL_NULL_HENV, SQL_NULL_HDBC, statement, errorState, &nativeError, message, 512, &length),
        SQL_SUCCESS);
    EXPECT_EQ(Platform::SqlWToUtf8(errorState), firstState);
    // Fails again so the narrow call below has a fresh error to report.
    ASSERT_EQ(QvOdbc::SQLExecDirectW(statement, wrong.data(), SQL_NTS), SQL_ERROR);
    SQLCHAR narrowState[6] = {};
    SQLCHAR narrowMessage[512] = {};
    // All three handles are passed, and the statement's state still comes back.
    EXPECT_EQ(QvOdbc::SQLErrorA(bridge.environment, bridge.connection, statement, narrowState, &nativeError,
                                narrowMessage, 512, &length),
              SQL_SUCCESS);
    EXPECT_EQ(reinterpret_cast<char*>(narrowState), firstState);
    EXPECT_GT(std::strlen(reinterpret_cast<char*>(narrowMessage)), 0u);
}

TEST_P(BridgeDatabaseTest, AFailedConnectKeepsItsDiagnosticsUntilFreed)
{
    // An unknown data source fails in the driver manager, an unknown role in the PostgreSQL server.
    const std::wstring dataSource = target.postgres ? target.dataSource : L"yvd_no_such_data_source";
    // The unknown role is passed as the user name.
    BridgeConnection bridge(dataSource, target.architecture, L"no_such_role_at_all");
    ASSERT_EQ(bridge.connectResult, SQL_ERROR);

    SQLCHAR state[6] = {};
    SQLINTEGER nativeError = 0;
    SQLCHAR message[512] = {};
    SQLSMALLINT length = 0;
    // A null statement handle asks about the connection.
    ASSERT_EQ(QvOdbc::SQLErrorA(bridge.environment, bridge.connection, SQL_NULL_HSTMT, state, &nativeError, message,
                                512, &length),
              SQL_SUCCESS);
    const std::string text = reinterpret_cast<char*>(message);
    if (target.postgres)
        EXPECT_NE(text.find("no_such_role_at_all"), std::string::npos) << text;
    else
        EXPECT_EQ(std::string(reinterpret_cast<char*>(state)), "IM002") << text;
    // Diagnostics still reads text on the connection after SQLErrorA has answered.
    EXPECT_FALSE(Diagnostics(SQL_HANDLE_DBC, bridge.connection).empty());
}

TEST_P(BridgeDatabaseTest, DisconnectEndsTheStatementsAndTheHandleConnectsAgain)
{
    BridgeConnection bridge(target.dataSource, target.architecture);
    ASSERT_TRUE(bridge.Connected()) << Diagnostics(SQL_HANDLE_DBC, bridge.connection);
    SQLHSTMT first = bridge.Statement();
    SQLHSTMT second = bridge.Statement();

    ASSERT_EQ(QvOdbc::SQLDisconnect(bridge.connection), SQL_SUCCESS) << Diagnostics(SQL_HANDLE_DBC, bridge.connection);
    // Disconnect ended both statements, so their handles no longer count.
    EXPECT_EQ(QvOdbc::SQLFetch(first), SQL_INVALID_HANDLE);
    EXPECT_EQ(QvOdbc::SQLFreeStmt(second, SQL_DROP), SQL_INVALID_HANDLE);
    EXPECT_EQ(QvOdbc::SQLErrorW(SQL_NULL_HENV, SQL_NULL_HDBC, second, nullptr, nullptr, nullptr, 0, nullptr),
              SQL_INVALID_HANDLE);
    // Prefilled so the test can see that the call overwrites them.
    SQLWCHAR state[6] = {'x', 'x', 0};
    SQLWCHAR message[16] = {'x', 0};
    // After a clean disconnect the connection has nothing to report, and both buffers come back
    // empty.
    EXPECT_EQ(QvOdbc::SQLErrorW(SQL_NULL_HENV, bridge.connection, SQL_NULL_HSTMT, state, nullptr, message, 16, nullptr),
              SQL_NO_DATA);
    EXPECT_EQ(state[0], 0);
    EXPECT_EQ(message[0], 0);
    // A second disconnect of a disconnected handle also succeeds.
    EXPECT_EQ(QvOdbc::SQLDisconnect(bridge.connection), SQL_SUCCESS);

    // The same handle connects again, as user postgres with an empty password.
    ASSERT_EQ(QvOdbc::QvOdbcConnect(bridge.connection, W(target.dataSource).c_str(), W(L"postgres").c_str(),
                                    W(L"").c_str(), target.architecture),
              SQL_SUCCESS)
        << Diagnostics(SQL_HANDLE_DBC, bridge.connection);
    SQLHSTMT again = bridge.Statement();
    EXPECT_TRUE(BridgeConnection::Execute(again, L"SELECT 1"));
    EXPECT_EQ(QvOdbc::SQLFreeStmt(again, SQL_DROP), SQL_SUCCESS);
    // A dropped statement is gone; dropping it again finds no handle.
    EXPECT_EQ(QvOdbc::SQLFreeStmt(again, SQL_DROP), SQL_INVALID_HANDLE);
}

TEST_P(BridgeDatabaseTest, TwoConnectionsUnderOneEnvironmentOutliveEachOther)
{
    BridgeConnection bridge(target.dataSource, target.architecture);
    ASSERT_TRUE(bridge.Connected()) << Diagnostics(SQL_HANDLE_DBC, bridge.connection);
    SQLHDBC second = SQL_NULL_HDBC;
    // The second connection is allocated under the first connection's environment.
    ASSERT_EQ(QvOdbc::SQLAllocConnect(bridge.environment, &second), SQL_SUCCESS);
    ASSERT_EQ(QvOdbc::QvOdbcConnect(second, W(target.dataSource).c_str(), W(L"postgres").c_str(), W(L"").c_str(),
                                    target.architecture),
              SQL_SUCCESS);
    ASSERT_EQ(QvOdbc::SQLDisconnect(second), SQL_SUCCESS);
    EXPECT_EQ(QvOdbc::SQLFreeConnect(second), SQL_SUCCESS);

    // The first connection's back-end environment is still alive and serving.
    SQLHSTMT statement = bridge.Statement();
    EXPECT_TRUE(BridgeConnection::Execute(statement, L"SELECT 1"));
    EXPECT_EQ(QvOdbc::SQLFetch(statement), SQL_SUCCESS);
    // The environment cannot be freed while the first connection is still allocated.
    EXPECT_EQ(QvOdbc::SQLFreeEnv(bridge.environment), SQL_ERROR);
}

// Information calls: one connection asks wide, another narrow (never both on one psqlODBC connection).
TEST_P(BridgeDatabaseTest, AnswersInformationNarrowAndWide)
{
    const std::string dbms = target.postgres ? "PostgreSQL" : "SQLite";
    BridgeConnection wide(target.dataSource, target.architecture);
    ASSERT_TRUE(wide.Connected());
    SQLWCHAR wideName[64] = {};
    SQLSMALLINT length = 0;
    ASSERT_EQ(QvOdbc::SQLGetInfoW(wide.connection, SQL_DBMS_NAME, wideName, sizeof wideName, &length), SQL_SUCCESS);
    EXPECT_EQ(Platform::SqlWToUtf8(wideName), dbms);
    // The length is in bytes: characters × sizeof(SQLWCHAR).
    EXPECT_EQ(length, static_cast<SQLSMALLINT>(dbms.size() * sizeof(SQLWCHAR)));

    BridgeConnection narrow(target.dataSource, target.architecture);
    ASSERT_TRUE(narrow.Connected());
    char narrowName[64] = {};
    ASSERT_EQ(QvOdbc::SQLGetInfoA(narrow.connection, SQL_DBMS_NAME, narrowName, sizeof narrowName, &length),
              SQL_SUCCESS);
    EXPECT_EQ(std::string(narrowName), dbms);
}

TEST_P(BridgeDatabaseTest, FindsATableByName)
{
    BridgeConnection bridge(target.dataSource, target.architecture);
    ASSERT_TRUE(bridge.Connected());
    const std::wstring table = Name(L"bridge_tables");
    SQLHSTMT statement = bridge.Statement();
    // The table is not temporary, so a leftover from an earlier run is dropped first.
    ASSERT_TRUE(BridgeConnection::Execute(statement, L"DROP TABLE IF EXISTS " + table));
    ASSERT_TRUE(BridgeConnection::Execute(statement, L"CREATE TABLE " + table + L" (id INTEGER)"));
    // Closes the DDL statement's cursor so the same handle can run the catalog call.
    ASSERT_EQ(QvOdbc::SQLFreeStmt(statement, SQL_CLOSE), SQL_SUCCESS);

    Platform::SqlWString name = W(table);
    // Null catalog, schema and type with length 0 leave those filters open; only the table name
    // restricts the result.
    ASSERT_EQ(QvOdbc::SQLTablesW(statement, nullptr, 0, nullptr, 0, name.data(), SQL_NTS, nullptr, 0), SQL_SUCCESS)
        << Diagnostics(SQL_HANDLE_STMT, statement);
    SQLWCHAR found[128] = {};
    SQLLEN indicator = 0;
    // Column 3 of the SQLTables result set is the table name.
    ASSERT_EQ(QvOdbc::SQLBindCol(statement, 3, SQL_C_WCHAR, found, sizeof found, &indicator), SQL_SUCCESS);
    ASSERT_EQ(QvOdbc::SQLFetch(statement), SQL_SUCCESS);
    EXPECT_EQ(Platform::SqlWToWide(found), table);
    // Exactly one table matches the unique name.
    EXPECT_EQ(QvOdbc::SQLFetch(statement), SQL_NO_DATA);
    ASSERT_EQ(QvOdbc::SQLFreeStmt(statement, SQL_CLOSE), SQL_SUCCESS);
    ASSERT_EQ(QvOdbc::SQLFreeStmt(statement, SQL_UNBIND), SQL_SUCCESS);
    // Removes the permanent table so no later run finds it.
    EXPECT_TRUE(BridgeConnection::Execute(statement, L"DROP TABLE " + table));
}
} // namespace
} // namespace Quorvelant::Testing
