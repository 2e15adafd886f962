#pragma once

#include "DaoLib/core/RowSet.h"
#include "DaoLib/stage/StageTabKeyRow.h"

#include <cstdint>
#include <string>

namespace Quorvelant::Dao
{
// The object keys of all stage tables.
class IStageTabKeys
{
public:
    virtual ~IStageTabKeys() = default;
    // In the database's order.
    virtual RowSet<StageTabKeyRow> GetAll() = 0;
};
} // namespace Quorvelant::Dao
