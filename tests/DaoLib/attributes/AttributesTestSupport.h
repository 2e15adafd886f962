#pragma once

#include "../../fixtures/repository/TestRepository.h"
#include "../KindFourRepository.h"
#include "../RecordingStatement.h"
#include "OdbcBridgeCommonLib/Architecture.h"
#include "platform/ProcessLocale.h"
#include "platform/TextConversion.h"
#include "rdbms/ColumnData.h"
#include "rdbms/IConnection.h"
#include "rdbms/IEnvironment.h"
#include "rdbms/IMetadataRepository.h"

#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <stdexcept>
#include <string>
#include <utility>

// The repository settings a table reads its prefix, schema and terminator from.
class FixedRepository : public Quorvelant::Rdbms::IMetadataRepository
{
public:
    FixedRepository(int type, std::wstring prefix, std::wstring terminator)
        : type(type), prefix(std::move(prefix)), schema(this->prefix), terminator(std::move(terminator))
    {
    }

    int GetType() const override { return type; }
    const std::wstring& GetDsn() const override { return empty; }
    const std::wstring& GetUserName() const override { return empty; }
    const std::wstring& GetPassword() const override { return empty; }
    int GetDsnArchitecture() const override { return 0; }
    const std::wstring& GetTablePrefix() const override { return prefix; }
    const std::wstring& GetSchema() const override { return schema; }
    const std::wstring& GetStatementTerminator() const override { return terminator; }

    int type;
    std::wstring prefix;
    std::wstring schema;
    std::wstring terminator;
    std::wstring empty;
};

// The settings of each dialect in the text tests: SQL Server "dbo.", DB2 "DWH.", Teradata "dwh.", each with
// ";", and Oracle "dw." without a terminator.
inline FixedRepository* DialectRepository(const std::string& variant)
{
    static std::map<std::string, FixedRepository> repositories{
        {"SqlServer", FixedRepository(2, L"dbo.", L";")},
        {"Db2", FixedRepository(3, L"DWH.", L";")},
        {"Teradata", FixedRepository(4, L"dwh.", L";")},
        {"Oracle", FixedRepository(5, L"dw.", L"")},
    };
    const auto found = repositories.find(variant);
    if (found == repositories.end())
        throw std::invalid_argument("no dialect " + variant);
    return &found->second;
}

inline std::pair<std::wstring, std::wstring> DialectTexts(const std::string& variant)
{
    const FixedRepository* repository = DialectRepository(variant);
    return {repository->prefix, repository->terminator};
}

// The PostgreSQL fixture repository, read as a Teradata one (kind 4), with the settings a table reads.
class KindFourRepositoryTest : public KindFourRepository
{
protected:
    // A further connection to the same repository.
    std::shared_ptr<Quorvelant::Rdbms::IConnection> Connect() const
    {
        return environment->Connect(Quorvelant::Platform::Utf8ToWide(repository->DataSource()), L"postgres", L"",
                                    Quorvelant::Architecture64);
    }

    std::shared_ptr<Quorvelant::Rdbms::IStatement> NewStatement() const { return connection->CreateStatement(); }

    FixedRepository settings{4, L"yvdmeta.", L";"};
};
