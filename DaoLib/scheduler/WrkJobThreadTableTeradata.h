#pragma once

#include "DaoLib/scheduler/WrkJobThreadTable.h"

namespace Quorvelant::Dao
{
// qv_wrk_job_thread on a Teradata repository.
class WrkJobThreadTableTeradata : public WrkJobThreadTable
{
public:
    using WrkJobThreadTable::WrkJobThreadTable;

protected:
    DatabaseType GetDatabaseType() const override { return DatabaseTeradata; }
};
} // namespace Quorvelant::Dao
