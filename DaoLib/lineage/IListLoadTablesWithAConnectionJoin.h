#pragma once

#include "DaoLib/core/RowSet.h"
#include "DaoLib/lineage/ListLoadTablesWithAConnectionJoinRow.h"

#include <cstdint>
#include <string>

namespace Quorvelant::Dao
{
// A load table of type "D" with its connection of type "D".
class IListLoadTablesWithAConnectionJoin
{
public:
    virtual ~IListLoadTablesWithAConnectionJoin() = default;
    virtual RowSet<ListLoadTablesWithAConnectionJoinRow> Get(std::int32_t objKey) = 0;
};
} // namespace Quorvelant::Dao
