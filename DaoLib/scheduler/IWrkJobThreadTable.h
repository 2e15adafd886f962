#pragma once

#include "DaoLib/core/RowSet.h"
#include "DaoLib/scheduler/WrkJobThreadTableRow.h"

#include <cstdint>

namespace Quorvelant::Dao
{
// The threads of job runs in qv_wrk_job_thread.
class IWrkJobThreadTable
{
public:
    virtual ~IWrkJobThreadTable() = default;
    virtual RowSet<WrkJobThreadTableRow> GetByJobKey(std::int32_t jobKey) = 0;
    // The threads of every run whose checkpoint count and sequence number are these; false when the
    // database reports that nothing was deleted.
    virtual bool DeleteThreadsOfSubJobs(std::int32_t chkpCount, std::int32_t sequence) = 0;
};
} // namespace Quorvelant::Dao
