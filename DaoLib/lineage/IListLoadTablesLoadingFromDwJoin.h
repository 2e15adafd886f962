#pragma once

#include "DaoLib/core/RowSet.h"
#include "DaoLib/lineage/ListLoadTablesLoadingFromDwJoinRow.h"

#include <cstdint>
#include <string>

namespace Quorvelant::Dao
{
// The load columns whose source is a warehouse table and column (ignoring letter case), on load tables of the
// connection of that table's target, or of connectKey when it has none.
class IListLoadTablesLoadingFromDwJoin
{
public:
    virtual ~IListLoadTablesLoadingFromDwJoin() = default;
    virtual RowSet<ListLoadTablesLoadingFromDwJoinRow>
    Get(const std::wstring& sourceTable, const std::wstring& sourceColumn, std::int32_t connectKey) = 0;
};
} // namespace Quorvelant::Dao
