#pragma once

#include "DaoLib/core/RowSet.h"
#include "DaoLib/scheduler/WrkDependencyTableRow.h"

#include <cstdint>

namespace Quorvelant::Dao
{
// The dependencies between the tasks of a scheduler job in qv_wrk_dependency.
class IWrkDependencyTable
{
public:
    virtual ~IWrkDependencyTable() = default;
    // False when the database reports that nothing was inserted.
    virtual bool Insert(std::int32_t jobKey, std::int32_t parentTaskKey, std::int32_t childTaskKey) = 0;
    // By child task: ascending for sortOrder 0, descending for any other value.
    virtual RowSet<WrkDependencyTableRow> GetByJobKey(std::int32_t jobKey, int sortOrder) = 0;
    // Over every job.
    virtual RowSet<WrkDependencyTableRow> GetByParentTaskKey(std::int32_t parentTaskKey) = 0;
    virtual RowSet<WrkDependencyTableRow> GetByChildTaskKey(std::int32_t childTaskKey) = 0;
    // The job's dependencies, once the job itself is gone.
    virtual void DeleteOrphansByJobKey(std::int32_t jobKey) = 0;
    // Every dependency of the job in which the task is parent or child.
    virtual void DeleteByJobKeyAndTaskKey(std::int32_t jobKey, std::int32_t taskKey) = 0;
};
} // namespace Quorvelant::Dao
