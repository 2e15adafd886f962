#pragma once

#include "DaoLib/core/RowSet.h"
#include "DaoLib/scheduler/WrkJobRunTableRow.h"

#include <cstdint>
#include <string>

namespace Quorvelant::Dao
{
// The runs of scheduler jobs in qv_wrk_job_run.
class IWrkJobRunTable
{
public:
    virtual ~IWrkJobRunTable() = default;
    virtual RowSet<WrkJobRunTableRow> GetByJobKey(std::int32_t jobKey) = 0;
    // The runs of every job of the name, ignoring letter case.
    virtual RowSet<WrkJobRunTableRow> GetByName(const std::wstring& name) = 0;
    virtual bool HasAnyRunsByJobKey(std::int32_t jobKey) = 0;
};
} // namespace Quorvelant::Dao
