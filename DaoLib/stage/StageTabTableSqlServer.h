#pragma once

#include "DaoLib/stage/StageTabTable.h"

namespace Quorvelant::Dao
{
// qv_stage_tab on a SQL Server repository; its statements are StageTabTable's.
class StageTabTableSqlServer : public StageTabTable
{
public:
    using StageTabTable::StageTabTable;
};
} // namespace Quorvelant::Dao
