#pragma once

#include "DaoLib/stage/StageTabTable.h"

namespace Quorvelant::Dao
{
// qv_stage_tab on a DB2 repository; its statements are StageTabTable's.
class StageTabTableDb2 : public StageTabTable
{
public:
    using StageTabTable::StageTabTable;
};
} // namespace Quorvelant::Dao
