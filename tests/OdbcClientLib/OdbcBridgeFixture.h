#pragma once

// Connections through the ODBC front functions to the test data sources of tools/test-env.sh, for the
// bridge's tests of every architecture: a test file instantiates BridgeDatabaseTest with the architectures and
// data sources it runs.

#include "OdbcClientLib/QvOdbcApi.h"
#include "platform/TextConversion.h"

#include <gtest/gtest.h>

#include <clocale>
#include <cstdlib>
#include <ostream>
#include <string>

namespace Quorvelant::Testing
{
inline Platform::SqlWString W(std::wstring_view text)
{
    return Platform::WideToSqlW(text);
}

inline SQLWCHAR* Sql(Platform::SqlWString& text)
{
    return text.data();
}

// Every diagnostic record of a handle, one "state native: message" line each.
inline std::string Diagnostics(SQLSMALLINT handleType, SQLHANDLE handle)
{
    std::string lines;
    for (SQLSMALLINT record = 1;; ++record)
    {
        SQLWCHAR state[6] = {};
        SQLINTEGER nativeError = 0;
        SQLWCHAR message[1024] = {};
        SQLSMALLINT length = 0;
        const SQLRETURN result =
            QvOdbc::SQLGetDiagRecW(handleType, handle, record, state, &nativeError, message, 1024, &length);
        if (result != SQL_SUCCESS && result != SQL_SUCCESS_WITH_INFO)
            return lines;
        lines += Platform::SqlWToUtf8(state) + " " + std::to_string(nativeError) + ": " + Platform::SqlWToUtf8(message)
                 + "\n";
    }
}

// Fails the calling test when tools/test-env.sh has not set up the servers.
inline ::testing::AssertionResult TestServersAreUp()
{
    if (std::getenv("YVD_TEST_PGPORT") && std::getenv("ODBCINI"))
        return ::testing::AssertionSuccess();
    return ::testing::AssertionFailure()
           << "YVD_TEST_PGPORT is not set: run the tests through tools/run-tests.sh, or source tools/test-env.sh first";
}

// An environment and one connection through the front functions, disconnected and freed at the end.
class BridgeConnection
{
public:
    BridgeConnection(const std::wstring& dataSource, int architecture, const std::wstring& user = L"postgres",
                     const std::wstring& password = L"")
    {
        EXPECT_EQ(QvOdbc::SQLAllocEnv(&environment), SQL_SUCCESS);
        EXPECT_EQ(QvOdbc::SQLAllocConnect(environment, &connection), SQL_SUCCESS);
        connectResult = QvOdbc::QvOdbcConnect(connection, W(dataSource).c_str(), W(user).c_str(), W(password).c_str(),
                                              architecture);
    }
    ~BridgeConnection()
    {
        QvOdbc::SQLDisconnect(connection);
        QvOdbc::SQLFreeConnect(connection);
        QvOdbc::SQLFreeEnv(environment);
    }
    BridgeConnection(const BridgeConnection&) = delete;
    BridgeConnection& operator=(const BridgeConnection&) = delete;

    bool Connected() const { return connectResult == SQL_SUCCESS || connectResult == SQL_SUCCESS_WITH_INFO; }

    SQLHSTMT Statement()
    {
        SQLHSTMT statement = SQL_NULL_HSTMT;
        const SQLRETURN result = QvOdbc::SQLAllocStmt(connection, &statement);
        EXPECT_TRUE(result == SQL_SUCCESS || result == SQL_SUCCESS_WITH_INFO)
            << Diagnostics(SQL_HANDLE_DBC, connection);
        return statement;
    }

    // Runs wide SQL and reports the statement's records when it fails.
    static ::testing::AssertionResult Execute(SQLHSTMT statement, const std::wstring& sql)
    {
        Platform::SqlWString text = W(sql);
        const SQLRETURN result = QvOdbc::SQLExecDirectW(statement, text.data(), SQL_NTS);
        if (result == SQL_SUCCESS || result == SQL_SUCCESS_WITH_INFO || result == SQL_NO_DATA)
            return ::testing::AssertionSuccess();
        return ::testing::AssertionFailure() << Platform::WideToUtf8(sql) << " gave " << result << "\n"
                                             << Diagnostics(SQL_HANDLE_STMT, statement);
    }

    SQLHENV environment = SQL_NULL_HENV;
    SQLHDBC connection = SQL_NULL_HDBC;
    SQLRETURN connectResult = SQL_ERROR;
};

struct BridgeTarget
{
    int architecture;
    const wchar_t* dataSource;
    bool postgres;
};

inline std::ostream& operator<<(std::ostream& out, const BridgeTarget& target)
{
    return out << "architecture " << target.architecture << " " << Platform::WideToUtf8(target.dataSource);
}

class BridgeDatabaseTest : public ::testing::TestWithParam<BridgeTarget>
{
protected:
    static void SetUpTestSuite()
    {
        // As the executable does at start-up: drivers convert character data with the process locale.
        std::setlocale(LC_CTYPE, "C.UTF-8");
    }
    void SetUp() override
    {
        ASSERT_TRUE(TestServersAreUp());
        target = GetParam();
    }
    // A name unique to the architecture, so that runs of several architectures do not meet.
    std::wstring Name(const std::wstring& base) const { return base + L"_" + std::to_wstring(target.architecture); }
    BridgeTarget target{};
};
} // namespace Quorvelant::Testing
