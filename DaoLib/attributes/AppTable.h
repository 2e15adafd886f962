#pragma once

#include "DaoLib/attributes/IAppTable.h"
#include "DaoLib/core/RepositoryTable.h"
#include "DaoLib/core/StatementText.h"
#include "rdbms/DatabaseType.h"
#include "rdbms/IMetadataRepository.h"
#include "rdbms/IStatement.h"

#include <memory>

namespace Quorvelant::Dao
{
// qv_app in the portable SQL; each repository database's variant writes the insert and reads its key back.
class AppTable : public IAppTable, protected RepositoryTable
{
public:
    AppTable(RepositoryContext context, std::shared_ptr<Rdbms::IStatement> statement);

    std::int32_t Insert(const std::wstring& identifier, const std::wstring& version, const std::wstring& name,
                        const std::wstring& description, const std::wstring& status) override = 0;
    RowSet<AppTableRow> GetByAppKey(std::int32_t appKey) override;
    bool UpdateStatusAndCountsByAppKey(std::int32_t appKey, const std::wstring& status, std::int32_t addCount,
                                       std::int32_t replaceCount, std::int32_t createCount, std::int32_t alterCount,
                                       std::int32_t compileCount, std::int32_t deleteCount) override;

protected:
    // Inserts the application into a table whose identity column gives the key (SQL Server, DB2) and reads
    // the key back by the key rule of the repository's database; now is the database's current time.
    std::int32_t InsertWithIdentityKey(DatabaseType repositoryType, const std::wstring& identifier,
                                       const std::wstring& version, const std::wstring& name,
                                       const std::wstring& description, const std::wstring& status, const wchar_t* now);

    // "'identifier', 'version', 'name', 'description', 'status'", each a literal.
    static void WriteTexts(StatementText& sql, const std::wstring& identifier, const std::wstring& version,
                           const std::wstring& name, const std::wstring& description, const std::wstring& status);
};
} // namespace Quorvelant::Dao
