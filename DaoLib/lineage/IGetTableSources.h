#pragma once

#include "DaoLib/core/RowSet.h"
#include "DaoLib/lineage/GetTableSourcesRow.h"

#include <cstdint>
#include <string>

namespace Quorvelant::Dao
{
// Which repository objects an object reads from: the objects named as source tables in its columns (or in its
// header, for cubes and OLAP objects), or its source mappings where it has any. A key of 0 is no restriction:
// object key 0 means every object of the type, group or project 0 any group or project.
class IGetTableSources
{
public:
    virtual ~IGetTableSources() = default;
    // An object type without sources gives an empty set and runs nothing. connectKey is the warehouse's own
    // connection, needed for load tables (8) only.
    virtual RowSet<GetTableSourcesRow> GetSourcesOfObject(std::int32_t objectType, std::int32_t objectKey,
                                                          std::int32_t groupKey, std::int32_t projectKey,
                                                          std::int32_t connectKey, bool includeJoinColumns) = 0;
    // The objects named as source tables in one source mapping's columns.
    virtual RowSet<GetTableSourcesRow> GetSourcesOfSourceMapping(std::int32_t sourceMappingKey) = 0;
    // The text GetSourcesOfObject runs (key before type here); empty when the type has no sources.
    virtual std::wstring BuildSourcesQuery(std::int32_t objectKey, std::int32_t objectType, std::int32_t groupKey,
                                           std::int32_t projectKey, std::int32_t connectKey,
                                           bool includeJoinColumns) = 0;
};
} // namespace Quorvelant::Dao
