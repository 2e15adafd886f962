/*
 * Sets up one statement on a fixture database for the procedure repository tests, with the text
 * pair and the column conversion those tests use.
 */
#pragma once

#include "../../fixtures/repository/TestRepository.h"
#include "OdbcBridgeCommonLib/Architecture.h"
#include "platform/TextConversion.h"
#include "rdbms/ColumnData.h"
#include "rdbms/IConnection.h"
#include "rdbms/IEnvironment.h"
#include "rdbms/IStatement.h"

#include <memory>
#include <string>
#include <utility>

// A fixture repository on PostgreSQL, which the table classes reach as a Teradata (kind 4) repository, and
// one statement on it.
class KindFourRepository
{
public:
    // Members are built in declaration order, so the connection can use the repository's data
    // source and the environment, and the statement can use the connection; reordering the fields
    // below would break this.
    explicit KindFourRepository(const std::string& testName)
        : repository(testName), environment(Quorvelant::Rdbms::MakeEnvironment(1)),
          connection(environment->Connect(Quorvelant::Platform::Utf8ToWide(repository.DataSource()), L"postgres", L"",
                                          Quorvelant::Architecture64)),
          statement(connection->CreateStatement())
    {
    }

    // Table prefix and statement terminator passed to every table class in these tests.
    static std::pair<std::wstring, std::wstring> Texts() { return {L"yvdmeta.", L";"}; }

    TestRepository repository;
    std::shared_ptr<Quorvelant::Rdbms::IEnvironment> environment;
    std::shared_ptr<Quorvelant::Rdbms::IConnection> connection;
    std::shared_ptr<Quorvelant::Rdbms::IStatement> statement;
};

inline std::wstring Text(const Quorvelant::Rdbms::CompoundDataType<wchar_t, SQL_C_WCHAR>& column)
{
    return Quorvelant::Rdbms::WideColumnToWString(column);
}
