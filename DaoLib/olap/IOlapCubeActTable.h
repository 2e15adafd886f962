#pragma once

#include "DaoLib/core/RowSet.h"
#include "DaoLib/olap/OlapCubeActTableRow.h"

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace Quorvelant::Dao
{
// The actions of OLAP cubes in qv_olap_cube_act.
class IOlapCubeActTable
{
public:
    virtual ~IOlapCubeActTable() = default;
    // Names match without regard to letter case.
    virtual RowSet<OlapCubeActTableRow> GetByObjNameAndActionName(const std::wstring& objName,
                                                                  const std::wstring& actionName) = 0;
};
} // namespace Quorvelant::Dao
