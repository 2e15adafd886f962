#pragma once

#include "DaoLib/core/RowSet.h"
#include "DaoLib/olap/CubeDbTableRow.h"

#include <cstdint>
#include <string>

namespace Quorvelant::Dao
{
// The cube databases of qv_cube_db.
class ICubeDbTable
{
public:
    virtual ~ICubeDbTable() = default;
    // Created and updated now; returns the key the repository gave the new row, -1 when none comes back.
    virtual std::int32_t Insert(const std::wstring& name, const std::wstring& description) = 0;
    // Every row of the name, ignoring letter case.
    virtual RowSet<CubeDbTableRow> GetByDbName(const std::wstring& name) = 0;
};
} // namespace Quorvelant::Dao
