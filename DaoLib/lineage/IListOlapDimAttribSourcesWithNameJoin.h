#pragma once

#include "DaoLib/core/RowSet.h"
#include "DaoLib/lineage/ListOlapDimAttribSourcesWithNameJoinRow.h"

#include <cstdint>
#include <string>

namespace Quorvelant::Dao
{
// The OLAP dimension attributes whose source is a warehouse table and column (ignoring letter case), but those of the
// one object left out.
class IListOlapDimAttribSourcesWithNameJoin
{
public:
    virtual ~IListOlapDimAttribSourcesWithNameJoin() = default;
    virtual RowSet<ListOlapDimAttribSourcesWithNameJoinRow>
    Get(std::int32_t excludedObjKey, const std::wstring& sourceTable, const std::wstring& sourceColumn) = 0;
};
} // namespace Quorvelant::Dao
