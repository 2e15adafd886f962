#pragma once

#include "DaoLib/core/RowSet.h"
#include "DaoLib/olap/OlapDbTableRow.h"

#include <cstdint>
#include <string>

namespace Quorvelant::Dao
{
// The OLAP databases of qv_olap_db.
class IOlapDbTable
{
public:
    virtual ~IOlapDbTable() = default;
    // Created and updated now; returns the key the repository gave the new row, -1 when none comes back.
    virtual std::int32_t Insert(const std::wstring& name, const std::wstring& description) = 0;
    virtual RowSet<OlapDbTableRow> GetByDbKey(std::int32_t dbKey) = 0;
    // Every row of the name, ignoring letter case.
    virtual RowSet<OlapDbTableRow> GetByDbName(const std::wstring& name) = 0;
};
} // namespace Quorvelant::Dao
