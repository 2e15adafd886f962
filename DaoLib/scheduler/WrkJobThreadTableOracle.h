/*
 * Binds the shared qv_wrk_job_thread table to Oracle: it reports the Oracle database type and
 * overrides the sub-job thread delete.
 */
#pragma once

#include "DaoLib/scheduler/WrkJobThreadTable.h"

namespace Quorvelant::Dao
{
// qv_wrk_job_thread on a Oracle repository.
class WrkJobThreadTableOracle : public WrkJobThreadTable
{
public:
    using WrkJobThreadTable::WrkJobThreadTable;

    bool DeleteThreadsOfSubJobs(std::int32_t chkpCount, std::int32_t sequence) override;

protected:
    DatabaseType GetDatabaseType() const override { return DatabaseOracle; }
};
} // namespace Quorvelant::Dao
