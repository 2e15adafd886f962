#pragma once

#include "DaoLib/core/RowSet.h"
#include "DaoLib/olap/OlapCubeDimTableRow.h"

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace Quorvelant::Dao
{
// The dimensions of OLAP cubes in qv_olap_cube_dim.
class IOlapCubeDimTable
{
public:
    virtual ~IOlapCubeDimTable() = default;
    virtual RowSet<OlapCubeDimTableRow> GetByObjKey(std::int32_t objKey) = 0;
    // The cube dimensions whose object, OLAP dimension and own name all match, ignoring letter case.
    virtual RowSet<OlapCubeDimTableRow>
    GetByObjNameDimNameAndName(const std::wstring& objName, const std::wstring& dimName, const std::wstring& name) = 0;
};
} // namespace Quorvelant::Dao
