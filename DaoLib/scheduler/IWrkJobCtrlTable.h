#pragma once

#include "DaoLib/core/RowSet.h"
#include "DaoLib/scheduler/WrkJobCtrlTableRow.h"

#include <cstdint>
#include <optional>
#include <string>

namespace Quorvelant::Dao
{
// The scheduler's jobs in qv_wrk_job_ctrl.
class IWrkJobCtrlTable
{
public:
    virtual ~IWrkJobCtrlTable() = default;
    // In name order.
    virtual RowSet<WrkJobCtrlTableRow> GetAll() = 0;
    // Every job of the name, ignoring letter case.
    virtual RowSet<WrkJobCtrlTableRow> GetByName(const std::wstring& name) = 0;
    // Renames the job and the dependencies and monitoring entries that name it, all or none. A name that no
    // job has changes nothing; a new name that another job has already (in any letter case), or a current
    // name that more than one job has, throws std::runtime_error.
    virtual void RenameJob(const std::wstring& currentName, const std::wstring& newName) = 0;
    virtual void SetUserKeyByName(const std::wstring& name, std::int32_t userKey) = 0;
    // The job row only; its tasks, dependencies, runs and monitoring entries stay.
    virtual void DeleteByJobKey(std::int32_t jobKey) = 0;
    // The password of the user the job runs under, read alone so that no general row carries it: empty when no
    // job has the key, the empty text when the job has none. Never log or show the result.
    virtual std::optional<std::wstring> GetRunPassword(std::int32_t jobKey) = 0;
};
} // namespace Quorvelant::Dao
