/*
 * Declares the qv_load_tab implementation of ILoadTabTable. It inherits RepositoryTable privately
 * to build its SQL, so callers see only the interface.
 */
#pragma once

#include "DaoLib/core/RepositoryTable.h"
#include "DaoLib/objects/ILoadTabTable.h"

#include <memory>
#include <string>
#include <utility>

namespace Quorvelant::Dao
{
// qv_load_tab; one text serves every repository database.
class LoadTabTable : public ILoadTabTable, private RepositoryTable
{
public:
    LoadTabTable(RepositoryContext context, std::shared_ptr<Rdbms::IStatement> statement);

    RowSet<LoadTabTableRow> GetByObjKey(std::int32_t objKey) override;
    // Matches the name in any letter case and returns every matching row.
    RowSet<LoadTabTableRow> GetByTableName(const std::wstring& tableName) override;
    bool IsSingleByTableNameAndType(const std::wstring& tableName, const std::wstring& loadType) override;
    std::int64_t CountByConnectionName(const std::wstring& connectionName) override;
    void UpdateViewAndFromTable(std::int32_t objKey, const std::wstring& viewTable,
                                const std::wstring& fromTable) override;

private:
    // Shared start of the row lookups; each caller adds a single WHERE condition.
    StatementText SelectWhere() const;
};
} // namespace Quorvelant::Dao
