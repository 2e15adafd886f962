#pragma once

#include "DaoLib/core/RowSet.h"
#include "DaoLib/organisation/ObjIndexColTableRow.h"

#include <cstdint>

namespace Quorvelant::Dao
{
// The primary-index columns of an object, from the column table of its object type.
class IObjIndexColTable
{
public:
    virtual ~IObjIndexColTable() = default;
    // Ordered by the primary-index indicator; an object type without a column table throws std::logic_error.
    virtual RowSet<ObjIndexColTableRow> GetPrimaryIndexColumns(std::int32_t objKey, int objectType) = 0;
};
} // namespace Quorvelant::Dao
