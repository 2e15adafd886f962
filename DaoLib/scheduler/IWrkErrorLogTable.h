#pragma once

#include "DaoLib/core/RowSet.h"
#include "DaoLib/scheduler/WrkErrorLogTableRow.h"

#include <cstdint>
#include <string>

namespace Quorvelant::Dao
{
// The scheduler's error entries of job runs in qv_wrk_error_log.
class IWrkErrorLogTable
{
public:
    virtual ~IWrkErrorLogTable() = default;
    // The entries of one run sequence number for one job and task, names ignoring letter case.
    virtual RowSet<WrkErrorLogTableRow> GetBySequence(std::int32_t sequence, const std::wstring& jobName,
                                                      const std::wstring& taskName) = 0;
};
} // namespace Quorvelant::Dao
