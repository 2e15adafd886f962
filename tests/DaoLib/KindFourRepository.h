#pragma once

#include "DaoLib/core/RowSet.h"
#include "OdbcBridgeCommonLib/Architecture.h"
#include "platform/ProcessLocale.h"
#include "platform/TextConversion.h"
#include "rdbms/ColumnData.h"
#include "rdbms/IConnection.h"
#include "rdbms/IEnvironment.h"
#include "rdbms/IStatement.h"
#include "tests/fixtures/repository/TestRepository.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <utility>
#include <vector>

// The fixture repository with one statement on it, for the fourth kind's variants, which take the
// repository's prefix and terminator.
class KindFourRepository : public testing::Test
{
protected:
    static void SetUpTestSuite() { Quorvelant::Platform::InitialiseProcessLocale(); }

    void SetUp() override
    {
        repository = std::make_unique<TestRepository>(testing::UnitTest::GetInstance()->current_test_info()->name());
        environment = Quorvelant::Rdbms::MakeEnvironment(1);
        connection = environment->Connect(Quorvelant::Platform::Utf8ToWide(repository->DataSource()), L"postgres", L"",
                                          Quorvelant::Architecture64);
        statement = connection->CreateStatement();
    }

    void TearDown() override
    {
        statement.reset();
        connection.reset();
        environment.reset();
        repository.reset();
    }

    static std::pair<std::wstring, std::wstring> Texts() { return {L"yvdmeta.", L";"}; }

    // The rows of a query as psql prints them: "|" between columns, a line feed between rows.
    std::string Query(const std::string& sql) const { return repository->Query(sql); }
    void Execute(const std::string& sql) const { repository->Execute(sql); }

    std::unique_ptr<TestRepository> repository;
    std::shared_ptr<Quorvelant::Rdbms::IEnvironment> environment;
    std::shared_ptr<Quorvelant::Rdbms::IConnection> connection;
    std::shared_ptr<Quorvelant::Rdbms::IStatement> statement;
};

// The rows of a set, each made a text by read, in the order the set gives them.
template <typename Row, typename ReadRow>
std::vector<std::wstring> Read(Quorvelant::Dao::RowSet<Row> rows, ReadRow read)
{
    std::vector<std::wstring> texts;
    for (Row& row : rows)
        texts.push_back(read(row));
    return texts;
}

inline std::wstring Text(const Quorvelant::Rdbms::CompoundDataType<wchar_t, SQL_C_WCHAR>& column)
{
    return Quorvelant::Rdbms::WideColumnToWString(column);
}
