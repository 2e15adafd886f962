#pragma once

#include "DaoLib/core/RowSet.h"
#include "DaoLib/olap/OlapMgpMeaObjObjectJoinRow.h"
#include "DaoLib/olap/OlapMgpMeaTableRow.h"

#include <cstdint>
#include <string>

namespace Quorvelant::Dao
{
// The measures of OLAP measure groups in qv_olap_mgp_mea.
class IOlapMgpMeaTable
{
public:
    virtual ~IOlapMgpMeaTable() = default;
    virtual RowSet<OlapMgpMeaObjObjectJoinRow> GetByObjKey(std::int32_t objKey) = 0;
    // The measure of that name in the object's measure group of that name; names ignore letter case.
    virtual RowSet<OlapMgpMeaTableRow> GetByObjNameMgpNameAndMeasureName(const std::wstring& objName,
                                                                         const std::wstring& mgpName,
                                                                         const std::wstring& measureName) = 0;
};
} // namespace Quorvelant::Dao
