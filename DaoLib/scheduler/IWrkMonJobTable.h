#pragma once

#include "DaoLib/core/RowSet.h"
#include "DaoLib/scheduler/WrkMonJobTableRow.h"

#include <cstdint>
#include <string>

namespace Quorvelant::Dao
{
// The monitoring settings of scheduler jobs in qv_wrk_mon_job.
class IWrkMonJobTable
{
public:
    virtual ~IWrkMonJobTable() = default;
    virtual RowSet<WrkMonJobTableRow> GetByJobKey(std::int32_t jobKey) = 0;
    // Ignores letter case.
    virtual RowSet<WrkMonJobTableRow> GetByJobName(const std::wstring& jobName) = 0;
    // In every row of the name, ignoring letter case; false when the database reports that none matched.
    virtual bool SetJobKeyByJobName(const std::wstring& jobName, std::int32_t jobKey) = 0;
};
} // namespace Quorvelant::Dao
