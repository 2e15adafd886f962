#pragma once

#include "DaoLib/core/RowSet.h"
#include "DaoLib/olap/OlapDimHieTableRow.h"

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace Quorvelant::Dao
{
// The hierarchies of OLAP dimensions in qv_olap_dim_hie.
class IOlapDimHieTable
{
public:
    virtual ~IOlapDimHieTable() = default;
    // Names match without regard to letter case.
    virtual RowSet<OlapDimHieTableRow> GetByDimNameSourceTableAndHieName(const std::wstring& dimName,
                                                                         const std::wstring& sourceTable,
                                                                         const std::wstring& hieName) = 0;
};
} // namespace Quorvelant::Dao
