/*
 * Binds qv_wrk_task_ctrl to SQL Server: it reports that database type, which steers the shared
 * key-reading insert and timestamp literals, and it supplies Insert.
 */
#pragma once

#include "DaoLib/scheduler/WrkTaskCtrlTable.h"

namespace Quorvelant::Dao
{
// qv_wrk_task_ctrl on a SQL Server repository.
class WrkTaskCtrlTableSqlServer : public WrkTaskCtrlTable
{
public:
    using WrkTaskCtrlTable::WrkTaskCtrlTable;

    std::int32_t Insert(std::int32_t jobKey, std::int32_t objKey, const TaskValues& values) override;

protected:
    DatabaseType GetDatabaseType() const override { return DatabaseSqlServer; }
};
} // namespace Quorvelant::Dao
