#pragma once

#include "DaoLib/core/RowSet.h"
#include "DaoLib/stage/TableJoinsTableRow.h"

#include <cstdint>
#include <optional>

namespace Quorvelant::Dao
{
// The joins between repository objects in qv_table_joins, one row per pair of joined columns.
class ITableJoinsTable
{
public:
    virtual ~ITableJoinsTable() = default;
    virtual RowSet<TableJoinsTableRow> GetByJoinKey(std::int32_t joinKey) = 0;
    virtual RowSet<TableJoinsTableRow> GetByParentObjKey(std::int32_t objKey) = 0;
    virtual RowSet<TableJoinsTableRow> GetByParentColKey(std::int32_t colKey) = 0;
    virtual RowSet<TableJoinsTableRow> GetByChildObjKey(std::int32_t objKey) = 0;
    virtual RowSet<TableJoinsTableRow> GetByChildColKey(std::int32_t colKey) = 0;
    // The rows that lost their parent or child (object key 0).
    virtual RowSet<TableJoinsTableRow> GetOrphans() = 0;
    virtual bool IsEmpty() = 0;
    // Sets the given keys of the row; at least one must be given (std::invalid_argument otherwise).
    virtual void UpdateByJoinKey(std::int32_t joinKey, const std::optional<std::int32_t>& parentObjKey,
                                 const std::optional<std::int32_t>& childObjKey,
                                 const std::optional<std::int32_t>& parentColKey,
                                 const std::optional<std::int32_t>& childColKey) = 0;
    // Every row where the object, of that type, is the parent or the child.
    virtual void DeleteByObjKeyAndObjType(std::int32_t objKey, std::int32_t objType) = 0;
};
} // namespace Quorvelant::Dao
