#pragma once

#include "DaoLib/core/RowSet.h"
#include "DaoLib/scheduler/WrkJobRunTableRow.h"

#include <cstdint>
#include <optional>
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
    // The password of the user that the job's run of that sequence number uses, read alone so that no general
    // row carries it: empty when there is no such run, the empty text when the run has none. Never log or show
    // the result.
    virtual std::optional<std::wstring> GetRunPassword(std::int32_t jobKey, std::int32_t sequence) = 0;
};
} // namespace Quorvelant::Dao
