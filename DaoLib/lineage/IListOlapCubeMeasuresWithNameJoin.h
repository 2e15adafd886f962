#pragma once

#include "DaoLib/core/RowSet.h"
#include "DaoLib/lineage/ListOlapCubeMeasuresWithNameJoinRow.h"

#include <cstdint>
#include <string>

namespace Quorvelant::Dao
{
// The OLAP measures whose source is a warehouse table and column (ignoring letter case), but those of the one object
// left out.
class IListOlapCubeMeasuresWithNameJoin
{
public:
    virtual ~IListOlapCubeMeasuresWithNameJoin() = default;
    virtual RowSet<ListOlapCubeMeasuresWithNameJoinRow>
    Get(std::int32_t excludedObjKey, const std::wstring& sourceTable, const std::wstring& sourceColumn) = 0;
};
} // namespace Quorvelant::Dao
