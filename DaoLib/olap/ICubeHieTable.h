#pragma once

#include "DaoLib/core/RowSet.h"
#include "DaoLib/olap/CubeHieTableRow.h"

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace Quorvelant::Dao
{
// The hierarchies of cube dimensions in qv_cube_hie.
class ICubeHieTable
{
public:
    virtual ~ICubeHieTable() = default;
    // The cube's hierarchies whose names match pattern, within one dimension when dimKey is given. pattern is
    // an SQL LIKE pattern: its "%" and "_" are the caller's wildcards, its quotes are doubled.
    virtual RowSet<CubeHieTableRow> GetByObjKeyNameLikeAndDimKey(std::int32_t objKey, const std::wstring& pattern,
                                                                 const std::optional<std::int32_t>& dimKey) = 0;
};
} // namespace Quorvelant::Dao
