#pragma once

#include "DaoLib/stage/StageTabTable.h"

namespace Quorvelant::Dao
{
// qv_stage_tab on a Teradata repository; its statements are StageTabTable's.
class StageTabTableTeradata : public StageTabTable
{
public:
    using StageTabTable::StageTabTable;
};
} // namespace Quorvelant::Dao
