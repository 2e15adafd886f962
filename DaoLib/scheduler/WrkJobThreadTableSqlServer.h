#pragma once

#include "DaoLib/scheduler/WrkJobThreadTable.h"

namespace Quorvelant::Dao
{
// qv_wrk_job_thread on a SQL Server repository.
class WrkJobThreadTableSqlServer : public WrkJobThreadTable
{
public:
    using WrkJobThreadTable::WrkJobThreadTable;

protected:
    DatabaseType GetDatabaseType() const override { return DatabaseSqlServer; }
};
} // namespace Quorvelant::Dao
