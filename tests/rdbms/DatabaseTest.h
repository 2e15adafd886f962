#pragma once

#include "OdbcBridgeCommonLib/Architecture.h"
#include "rdbms/IConnection.h"
#include "rdbms/IEnvironment.h"
#include "rdbms/IStatement.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>

// One database the shared behaviour tests run against.
struct DatabaseTarget
{
    std::string name;
    std::wstring dsn;
    std::wstring user;
    std::wstring password;
    // A word the DBMS name holds.
    std::wstring dbmsWord;
    // Non-ASCII text with a single quote that must round-trip through SQL text and a wide column.
    std::wstring awkwardText;
};

void PrintTo(const DatabaseTarget& target, std::ostream* out);

// Fails the test when the test servers were not started (tools/test-env.sh).
void RequireTestServers();

// A connection and a statement to the target; a table whose name is unique to the test is dropped afterwards.
class DatabaseTest : public testing::TestWithParam<DatabaseTarget>
{
protected:
    void SetUp() override;
    void TearDown() override;

    // "rdbms_" + the test's own name, lower case.
    const std::wstring& Table();
    Quorvelant::Rdbms::StatementResult Run(const std::wstring& sql);

    std::shared_ptr<Quorvelant::Rdbms::IEnvironment> environment;
    std::shared_ptr<Quorvelant::Rdbms::IConnection> connection;
    std::shared_ptr<Quorvelant::Rdbms::IStatement> statement;

private:
    std::wstring table;
};
