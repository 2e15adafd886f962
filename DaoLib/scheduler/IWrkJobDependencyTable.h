#pragma once

#include "DaoLib/core/RowSet.h"
#include "DaoLib/scheduler/WrkJobDependencyTableRow.h"

#include <cstdint>
#include <string>

namespace Quorvelant::Dao
{
// The dependencies between scheduler jobs in qv_wrk_job_dependency, by job name; every name is matched
// without regard to letter case.
class IWrkJobDependencyTable
{
public:
    virtual ~IWrkJobDependencyTable() = default;
    // Returns the key the repository gave the new dependency, -1 when the database gives none back.
    virtual std::int32_t Insert(const std::wstring& parentJobName, const std::wstring& childJobName,
                                std::int32_t firstCheckLag, std::int32_t waitInterval,
                                const std::wstring& requireParent) = 0;
    virtual RowSet<WrkJobDependencyTableRow> GetByParentJobName(const std::wstring& parentJobName) = 0;
    virtual RowSet<WrkJobDependencyTableRow> GetByChildJobName(const std::wstring& childJobName) = 0;
    virtual void RenameChildJob(const std::wstring& oldChildJobName, const std::wstring& newChildJobName) = 0;
    // Each update rewrites the one dependency of that key, only while it has that parent (or child) job;
    // false when the database reports that none matched.
    virtual bool UpdateByParentJobName(const std::wstring& parentJobName, std::int32_t sequence,
                                       const std::wstring& childJobName, std::int32_t firstCheckLag,
                                       std::int32_t waitInterval, const std::wstring& requireParent) = 0;
    virtual bool UpdateByChildJobName(const std::wstring& childJobName, std::int32_t sequence,
                                      const std::wstring& parentJobName, std::int32_t firstCheckLag,
                                      std::int32_t waitInterval, const std::wstring& requireParent) = 0;
    virtual bool DeleteByParentJobName(const std::wstring& parentJobName) = 0;
    // The child job's dependencies once no job has its name.
    virtual bool DeleteOrphansByChildJobName(const std::wstring& childJobName) = 0;
};
} // namespace Quorvelant::Dao
