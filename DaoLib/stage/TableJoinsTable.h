/*
 * Declares the qv_table_joins data access. It offers lookups by join key, by parent or child
 * object key and by parent or child column key, plus an orphan query, an emptiness check, a
 * partial update and a delete by object. It implements ITableJoinsTable and inherits
 * RepositoryTable privately.
 */
#pragma once

#include "DaoLib/core/RepositoryTable.h"
#include "DaoLib/core/StatementText.h"
#include "DaoLib/stage/ITableJoinsTable.h"
#include "rdbms/IStatement.h"

#include <memory>
#include <string>
#include <utility>

namespace Quorvelant::Dao
{
// qv_table_joins: the same statements on every repository database.
class TableJoinsTable : public ITableJoinsTable, private RepositoryTable
{
public:
    TableJoinsTable(RepositoryContext context, std::shared_ptr<Rdbms::IStatement> statement);

    RowSet<TableJoinsTableRow> GetByJoinKey(std::int32_t joinKey) override;
    RowSet<TableJoinsTableRow> GetByParentObjKey(std::int32_t objKey) override;
    RowSet<TableJoinsTableRow> GetByParentColKey(std::int32_t colKey) override;
    RowSet<TableJoinsTableRow> GetByChildObjKey(std::int32_t objKey) override;
    RowSet<TableJoinsTableRow> GetByChildColKey(std::int32_t colKey) override;
    RowSet<TableJoinsTableRow> GetOrphans() override;
    bool IsEmpty() override;
    // An empty optional leaves its column unchanged. At least one must be set, or
    // std::invalid_argument is thrown before any SQL runs.
    void UpdateByJoinKey(std::int32_t joinKey, const std::optional<std::int32_t>& parentObjKey,
                         const std::optional<std::int32_t>& childObjKey,
                         const std::optional<std::int32_t>& parentColKey,
                         const std::optional<std::int32_t>& childColKey) override;
    // Removes the rows that reference the object on the parent side, the child side or both.
    void DeleteByObjKeyAndObjType(std::int32_t objKey, std::int32_t objType) override;

private:
    // "SELECT <columns>\nFROM <table>\n" + condition.
    RowSet<TableJoinsTableRow> Select(const wchar_t* condition, std::optional<std::int32_t> key);
};
} // namespace Quorvelant::Dao
