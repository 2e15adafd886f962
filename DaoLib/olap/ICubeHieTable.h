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
    // The hierarchies of the cube named name, within one dimension when dimKey is given; "%" and "_" in the
    // name are plain characters.
    virtual RowSet<CubeHieTableRow> GetByObjKeyNameLikeAndDimKey(std::int32_t objKey, const std::wstring& name,
                                                                 const std::optional<std::int32_t>& dimKey) = 0;
};
} // namespace Quorvelant::Dao
