#pragma once

#include "DaoLib/core/RowSet.h"
#include "DaoLib/olap/CubeDimTableRow.h"

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace Quorvelant::Dao
{
// The dimensions of cubes in qv_cube_dim.
class ICubeDimTable
{
public:
    virtual ~ICubeDimTable() = default;
    virtual RowSet<CubeDimTableRow> GetByObjKey(std::int32_t objKey) = 0;
    // The cube's dimensions whose names match pattern, an SQL LIKE pattern: its "%" and "_" are the caller's
    // wildcards, its quotes are doubled, and without a wildcard it compares the whole name.
    virtual RowSet<CubeDimTableRow> GetByObjKeyAndNameLike(std::int32_t objKey, const std::wstring& pattern) = 0;
    // Points the cube's dimensions of that name at the lowest-keyed dimension of that name among the cubes of
    // objKeys. False, and nothing changed, when no listed cube has such a dimension or the list is empty.
    virtual bool SetSourceDimKeyByDimName(const std::vector<std::int32_t>& objKeys, std::int32_t objKey,
                                          const std::wstring& dimName) = 0;
};
} // namespace Quorvelant::Dao
