// The engine's checked ODBC calls and the handles that release themselves, against the test servers' data
// sources; the heap-kept text limit.
#include "SourceDatabase.h"

#include "loader/LimitedText.h"
#include "loader/OdbcConnection.h"
#include "loader/OdbcEnvironment.h"
#include "loader/OdbcStatement.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

using ::testing::HasSubstr;
using ::testing::Not;

namespace
{
class EngineOdbc : public ::testing::Test
{
protected:
    static void SetUpTestSuite() { Quorvelant::Platform::InitialiseProcessLocale(); }

    // Connects to the data source as user postgres; the password is never needed by the test servers.
    std::optional<OdbcFailure> Connect(const char* dataSource, const char* password = "unused")
    {
        if (auto failed = environment.Allocate(dataSource))
            return failed;
        if (auto failed = connection.Allocate(environment.Handle(), dataSource, sizeof(OdbcError::message)))
            return failed;
        return connection.Connect(dataSource, "postgres", password, Quorvelant::Architecture64,
                                  sizeof(OdbcError::message));
    }

    OdbcEnvironment environment;
    OdbcConnection connection;
};

// The cases that reach the test servers.
using EngineOdbcDatabaseTest = EngineOdbc;
} // namespace

TEST_F(EngineOdbcDatabaseTest, AFailedCallNamesTheCallItsInputAndTheDriversDiagnostic)
{
    ASSERT_FALSE(Connect("yvd_pg"));
    OdbcStatement statement(connection.Handle());
    ASSERT_FALSE(statement.AllocationFailure());
    EXPECT_FALSE(statement.ExecDirect("SELECT 1"));

    OdbcStatement failing(connection.Handle());
    const auto failure = failing.ExecDirect("SELECT id FROM engine_odbc_no_such_table");
    ASSERT_TRUE(failure);
    EXPECT_EQ(failure->returnCode, SQL_ERROR);
    EXPECT_STREQ(failure->error.state, "42P01");
    EXPECT_THAT(failure->Describe().str(),
                HasSubstr("SQLExecDirect failed for SELECT id FROM engine_odbc_no_such_table. 42P01. "));
}

TEST_F(EngineOdbcDatabaseTest, FetchTellsTheEndOfTheRowsFromAFailure)
{
    ASSERT_FALSE(Connect("yvd_sqlite"));
    OdbcStatement statement(connection.Handle());
    ASSERT_FALSE(statement.ExecDirect("SELECT 7"));
    SQLINTEGER value = 0;
    SQLLEN indicator = 0;
    ASSERT_FALSE(statement.BindCol(1, SQL_C_LONG, &value, 0, &indicator));
    std::optional<OdbcFailure> failure;
    EXPECT_TRUE(statement.Fetch(failure));
    EXPECT_EQ(value, 7);
    EXPECT_FALSE(statement.Fetch(failure));
    EXPECT_FALSE(failure);

    // Column 0 is the bookmark, which this statement does not have.
    const auto bound = statement.BindCol(0, SQL_C_LONG, &value, 0, &indicator);
    ASSERT_TRUE(bound);
    EXPECT_THAT(bound->Describe().str(), HasSubstr("SQLBindCol failed for column 0."));
}

TEST_F(EngineOdbc, AFailedConnectNamesTheDataSourceNeverThePassword)
{
    const auto failure = Connect("yvd_no_such_source", "s3cret-pw");
    ASSERT_TRUE(failure);
    EXPECT_THAT(failure->Describe().str(), HasSubstr("SQLConnect failed for yvd_no_such_source."));
    EXPECT_THAT(failure->Describe().str(), Not(HasSubstr("s3cret-pw")));
    // The handles go with their owners; releasing twice does nothing more.
    connection.Release();
    connection.Release();
    EXPECT_EQ(connection.Handle(), nullptr);
    environment.Release();
    EXPECT_EQ(environment.Handle(), nullptr);
}

TEST(LimitedText, WritesStopAtTheLimitAndAtAZero)
{
    LimitedText<8> text;
    text.Assign("SELECT ");
    EXPECT_EQ(text.Length(), 7u);
    text.Append("abc");
    EXPECT_STREQ(text.c_str(), "SELECT ");
    text.Assign("ab\0cd", 5);
    EXPECT_STREQ(text.c_str(), "ab");
    EXPECT_EQ(text.Length(), 2u);
    text.Clear();
    EXPECT_TRUE(text.IsEmpty());
}
