#pragma once

#include "DaoLib/core/RowSet.h"
#include "DaoLib/sourcemapping/TasksForObjectAndSourceMappingsJoinRow.h"

#include <cstdint>
#include <vector>

namespace Quorvelant::Dao
{
// The scheduler tasks that process an object or one of its source mappings.
class ITasksForObjectAndSourceMappingsJoin
{
public:
    virtual ~ITasksForObjectAndSourceMappingsJoin() = default;

    // The object's own tasks of objType, and the tasks of its source mappings (object type 69).
    virtual RowSet<TasksForObjectAndSourceMappingsJoinRow> GetTasks(std::int32_t objKey, std::int32_t objType) = 0;
    // The job's dependencies in which the task is parent or child.
    virtual void DeleteDependenciesOfTask(std::int32_t jobKey, std::int32_t taskKey) = 0;
    // Each task by its job and task key. A NULL or malformed key throws std::logic_error before anything is
    // deleted; no tasks, no statement. Collect GetTasks' rows first: the next statement ends its row set.
    virtual void DeleteTasks(const std::vector<TasksForObjectAndSourceMappingsJoinRow>& tasks) = 0;
};
} // namespace Quorvelant::Dao
