#pragma once

// Source tables of a test, made over the same ODBC data sources the engine reads (the test servers'
// yvd_pg and yvd_sqlite), with names that hold the process id so that parallel tests never meet.
#include "OdbcClientLib/QvOdbcApi.h"
#include "platform/ProcessLocale.h"
#include "platform/ProcessWatch.h"
#include "platform/TextConversion.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <fstream>
#include <sstream>
#include <stdexcept>
#include <string>
#include <vector>

inline std::string UniqueName(const std::string& prefix)
{
    return prefix + "_" + std::to_string(Quorvelant::Platform::CurrentProcessId());
}

// Runs each statement on the data source (64-bit, user postgres); throws with the driver's message.
inline void RunOnDataSource(const std::string& dataSource, const std::vector<std::string>& statements)
{
    if (std::getenv("YVD_TEST_PGPORT") == nullptr)
        throw std::runtime_error("YVD_TEST_PGPORT is not set: start the test servers with tools/test-env.sh");
    // The driver converts text with the process locale, as it does in yvd.
    Quorvelant::Platform::InitialiseProcessLocale();
    SQLHENV environment = SQL_NULL_HENV;
    SQLHDBC connection = SQL_NULL_HDBC;
    QvOdbc::SQLAllocEnv(&environment);
    QvOdbc::SQLAllocConnect(environment, &connection);
    const auto error = [&](SQLHSTMT statement) {
        char state[6] = {};
        char message[512] = {};
        SQLINTEGER native = 0;
        SQLSMALLINT length = 0;
        QvOdbc::SQLErrorA(environment, connection, statement, reinterpret_cast<SQLCHAR*>(state), &native,
                          reinterpret_cast<SQLCHAR*>(message), sizeof message - 1, &length);
        return std::string(state) + " " + message;
    };
    const auto name = Quorvelant::Platform::Utf8ToSqlW(dataSource);
    const auto user = Quorvelant::Platform::Utf8ToSqlW("postgres");
    const SQLRETURN connected = QvOdbc::QvOdbcConnect(connection, name.c_str(), user.c_str(), user.c_str(), 1);
    std::string failure;
    if (connected != SQL_SUCCESS && connected != SQL_SUCCESS_WITH_INFO)
        failure = "cannot connect to " + dataSource + ": " + error(SQL_NULL_HSTMT);
    for (size_t i = 0; failure.empty() && i < statements.size(); ++i)
    {
        SQLHSTMT statement = SQL_NULL_HSTMT;
        QvOdbc::SQLAllocStmt(connection, &statement);
        std::string sql = statements[i];
        const SQLRETURN rc = QvOdbc::SQLExecDirectA(statement, reinterpret_cast<SQLCHAR*>(sql.data()), SQL_NTS);
        if (rc != SQL_SUCCESS && rc != SQL_SUCCESS_WITH_INFO && rc != SQL_NO_DATA)
            failure = sql + ": " + error(statement);
        QvOdbc::SQLFreeStmt(statement, SQL_DROP);
    }
    QvOdbc::SQLDisconnect(connection);
    QvOdbc::SQLFreeConnect(connection);
    QvOdbc::SQLFreeEnv(environment);
    if (!failure.empty())
        throw std::runtime_error(failure);
}

inline std::string ReadBytes(const std::string& path)
{
    std::ifstream file(path, std::ios::binary);
    std::ostringstream bytes;
    bytes << file.rdbuf();
    return bytes.str();
}

// UTF-16LE bytes of a UTF-8 text.
inline std::string Utf16Bytes(const std::string& text)
{
    std::string bytes;
    for (SQLWCHAR unit : Quorvelant::Platform::Utf8ToSqlW(text))
    {
        bytes += static_cast<char>(unit & 0xFF);
        bytes += static_cast<char>(unit >> 8);
    }
    return bytes;
}
