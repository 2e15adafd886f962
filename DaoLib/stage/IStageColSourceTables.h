#pragma once

#include "DaoLib/core/RowSet.h"
#include "DaoLib/stage/StageColSourceTableRow.h"

#include <cstdint>
#include <string>

namespace Quorvelant::Dao
{
// The source tables of a stage table's columns that are repository objects.
class IStageColSourceTables
{
public:
    virtual ~IStageColSourceTables() = default;
    // Each distinct (source table, object type), the name matched without regard to case.
    virtual RowSet<StageColSourceTableRow> GetByObjKey(std::int32_t objKey) = 0;
};
} // namespace Quorvelant::Dao
