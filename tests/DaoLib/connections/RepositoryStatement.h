#pragma once

#include "../../fixtures/repository/TestRepository.h"
#include "OdbcBridgeCommonLib/Architecture.h"
#include "platform/TextConversion.h"
#include "rdbms/IConnection.h"
#include "rdbms/IEnvironment.h"
#include "rdbms/IStatement.h"

#include <memory>
#include <string>
#include <utility>

// A fresh fixture repository of one test and a statement on it, as the factory would give a table class of a
// kind-4 repository (PostgreSQL stands in for Teradata). Needs the test servers (tools/test-env.sh).
class RepositoryStatement
{
public:
    explicit RepositoryStatement(const std::string& testName)
        : repository(testName), environment(Quorvelant::Rdbms::MakeEnvironment(1)),
          connection(environment->Connect(Quorvelant::Platform::Utf8ToWide(repository.DataSource()),
                                          Quorvelant::Platform::Utf8ToWide(TestRepository::User()), L"",
                                          Quorvelant::Architecture64)),
          statement(connection->CreateStatement())
    {
    }

    // The table prefix and terminator of the repository.
    static std::pair<std::wstring, std::wstring> Texts() { return {L"yvdmeta.", L";"}; }

    TestRepository repository;
    std::shared_ptr<Quorvelant::Rdbms::IEnvironment> environment;
    std::shared_ptr<Quorvelant::Rdbms::IConnection> connection;
    std::shared_ptr<Quorvelant::Rdbms::IStatement> statement;
};
