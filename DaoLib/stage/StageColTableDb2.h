#pragma once

#include "DaoLib/stage/StageColTable.h"

namespace Quorvelant::Dao
{
// qv_stage_col on a DB2 repository.
class StageColTableDb2 : public StageColTable
{
public:
    using StageColTable::StageColTable;

    std::int32_t Insert(std::int32_t objKey, const Values& values) override;
};
} // namespace Quorvelant::Dao
