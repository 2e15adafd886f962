#pragma once

#include "DaoLib/core/RowSet.h"
#include "DaoLib/olap/OlapMgpTableRow.h"

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace Quorvelant::Dao
{
// The measure groups of OLAP objects in qv_olap_mgp.
class IOlapMgpTable
{
public:
    virtual ~IOlapMgpTable() = default;
    // Names match without regard to letter case.
    virtual RowSet<OlapMgpTableRow> GetByObjNameAndMgpName(const std::wstring& objName,
                                                           const std::wstring& mgpName) = 0;
};
} // namespace Quorvelant::Dao
