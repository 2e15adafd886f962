#pragma once

#include "DaoLib/core/RowSet.h"
#include "DaoLib/lineage/GetSourceTableRow.h"

#include <cstdint>

namespace Quorvelant::Dao
{
// The repository objects whose names appear as source table of a column of one object, once per column.
class IGetSourceTableJoin
{
public:
    virtual ~IGetSourceTableJoin() = default;
    // Load tables, OLAP objects, source mappings and unknown types throw std::logic_error "Cannot find Source
    // Table ..." and run nothing.
    virtual RowSet<GetSourceTableRow> Get(std::int32_t objectKey, std::int32_t objectType) = 0;
};
} // namespace Quorvelant::Dao
