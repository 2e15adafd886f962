#pragma once

#include "DaoLib/attributes/ViewReplTableRow.h"
#include "DaoLib/core/RowSet.h"

#include <cstdint>

namespace Quorvelant::Dao
{
// The view replications of qv_view_repl, read only; every query returns all matching rows, in the database's order.
class IViewReplTable
{
public:
    virtual ~IViewReplTable() = default;
    virtual RowSet<ViewReplTableRow> GetByObjKey(std::int32_t objKey) = 0;
    virtual RowSet<ViewReplTableRow> GetByReplKey(std::int32_t replKey) = 0;
};
} // namespace Quorvelant::Dao
