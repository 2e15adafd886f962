#pragma once

#include "rdbms/IMetadataRepository.h"

#include <cstddef>
#include <memory>
#include <string>

namespace Quorvelant::Rdbms
{
class IEnvironment;

// The repository settings of a run. It allocates an ODBC environment of its own, which lives as long as
// the record and is handed out by none of its operations.
class MetadataRepository : public IMetadataRepository
{
public:
    MetadataRepository(int type, const std::wstring& dsn, const std::wstring& userName, const std::wstring& password,
                       const std::wstring& tablePrefix, const std::wstring& schema,
                       const std::wstring& statementTerminator, int architecture, size_t poolCapacity);

    int GetType() const override;
    const std::wstring& GetDsn() const override;
    const std::wstring& GetUserName() const override;
    const std::wstring& GetPassword() const override;
    int GetDsnArchitecture() const override;
    const std::wstring& GetTablePrefix() const override;
    const std::wstring& GetSchema() const override;
    const std::wstring& GetStatementTerminator() const override;

private:
    std::shared_ptr<IEnvironment> environment;
    int type;
    std::wstring dsn;
    std::wstring userName;
    std::wstring password;
    std::wstring tablePrefix;
    std::wstring schema;
    std::wstring statementTerminator;
    int architecture;
};
} // namespace Quorvelant::Rdbms
