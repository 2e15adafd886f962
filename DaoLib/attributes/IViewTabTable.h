#pragma once

#include "DaoLib/attributes/ViewTabTableRow.h"
#include "DaoLib/core/RowSet.h"

#include <cstdint>

namespace Quorvelant::Dao
{
// The view definitions of qv_view_tab, read only; every query returns all matching rows, in the database's order.
class IViewTabTable
{
public:
    virtual ~IViewTabTable() = default;
    virtual RowSet<ViewTabTableRow> GetByObjKey(std::int32_t objKey) = 0;
};
} // namespace Quorvelant::Dao
