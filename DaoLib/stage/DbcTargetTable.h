#pragma once

#include "DaoLib/core/RepositoryTable.h"
#include "DaoLib/core/StatementText.h"
#include "DaoLib/stage/IDbcTargetTable.h"
#include "rdbms/DatabaseType.h"
#include "rdbms/IStatement.h"

#include <memory>
#include <string>
#include <utility>

namespace Quorvelant::Dao
{
// qv_dbc_target in the portable SQL; the variant of each repository database inserts by its database's key
// rule.
class DbcTargetTable : public IDbcTargetTable, protected RepositoryTable
{
public:
    DbcTargetTable(RepositoryContext context, std::shared_ptr<Rdbms::IStatement> statement);

    std::int32_t Insert(std::int32_t connectKey, const std::wstring& name, const OptionalColumns& columns) override = 0;
    RowSet<DbcTargetTableRow> GetByConnectKeyAndName(std::int32_t connectKey, const std::wstring& name) override;
    RowSet<DbcTargetTableRow> GetByTargetKey(std::int32_t targetKey) override;
    RowSet<DbcTargetTableRow> GetByConnectKey(std::int32_t connectKey) override;
    void DeleteByConnectKey(std::int32_t connectKey) override;
    void DeleteByConnectKeyAndName(std::int32_t connectKey, const std::wstring& name) override;
    void UpdateByTargetKey(std::int32_t targetKey, const OptionalColumns& columns) override;
    void RenameByConnectKeyAndName(std::int32_t connectKey, const std::wstring& name,
                                   const std::wstring& newName) override;

protected:
    // Inserts the target and reads its new key back, by the key rule of the repository's database.
    std::int32_t InsertReadingNewKey(DatabaseType repositoryType, std::int32_t connectKey, const std::wstring& name,
                                     const OptionalColumns& columns);
};
} // namespace Quorvelant::Dao
