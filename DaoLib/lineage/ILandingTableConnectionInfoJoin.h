#pragma once

#include "DaoLib/core/RowSet.h"
#include "DaoLib/lineage/LandingTableConnectionInfoJoinRow.h"

#include <cstdint>
#include <string>

namespace Quorvelant::Dao
{
// The source connection of a landing table: a load table or a retro copy table.
class ILandingTableConnectionInfoJoin
{
public:
    virtual ~ILandingTableConnectionInfoJoin() = default;
    virtual RowSet<LandingTableConnectionInfoJoinRow> GetByObjKey(std::int32_t objKey) = 0;
    // Ignores letter case.
    virtual RowSet<LandingTableConnectionInfoJoinRow> GetByTableName(const std::wstring& tableName) = 0;
};
} // namespace Quorvelant::Dao
