/*
 * Gives each repository test a fresh TestRepository named after the running test. It connects to
 * that repository's data source as the postgres user through a new environment and opens one
 * statement, which the table classes under test share.
 */
#pragma once

#include "../../fixtures/repository/TestRepository.h"
#include "OdbcBridgeCommonLib/Architecture.h"
#include "platform/ProcessLocale.h"
#include "platform/TextConversion.h"
#include "rdbms/ColumnData.h"
#include "rdbms/IConnection.h"
#include "rdbms/IEnvironment.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <utility>

// A fixture repository of its own and one statement on it, as the factory gives a kind-4 table class.
class RepositoryStatementTest : public testing::Test
{
protected:
    // Set once for the whole suite, before any wide/UTF-8 conversion the tests do.
    static void SetUpTestSuite() { Quorvelant::Platform::InitialiseProcessLocale(); }

    void SetUp() override
    {
        repository = std::make_unique<TestRepository>(testing::UnitTest::GetInstance()->current_test_info()->name());
        environment = Quorvelant::Rdbms::MakeEnvironment(1);
        connection = environment->Connect(Quorvelant::Platform::Utf8ToWide(repository->DataSource()), L"postgres", L"",
                                          Quorvelant::Architecture64);
        statement = connection->CreateStatement();
    }

    // Releases in reverse order of creation, so the statement goes before its connection and the
    // repository goes last.
    void TearDown() override
    {
        statement.reset();
        connection.reset();
        environment.reset();
        repository.reset();
    }

    // Schema prefix and terminator handed to every table class.
    static std::pair<std::wstring, std::wstring> Texts() { return {L"yvdmeta.", L";"}; }

    static std::wstring Text(const Quorvelant::Rdbms::CompoundDataType<wchar_t, SQL_C_WCHAR>& column)
    {
        return Quorvelant::Rdbms::WideColumnToWString(column);
    }

    std::unique_ptr<TestRepository> repository;
    std::shared_ptr<Quorvelant::Rdbms::IEnvironment> environment;
    std::shared_ptr<Quorvelant::Rdbms::IConnection> connection;
    std::shared_ptr<Quorvelant::Rdbms::IStatement> statement;
};
