#pragma once

#include "DaoLib/core/RowSet.h"
#include "DaoLib/sourcemapping/TasksForObjectAndSourceMappingsJoinRow.h"

#include <cstdint>
#include <string>

namespace Quorvelant::Dao
{
// The same task-and-job columns as the source-mapping task query, bound by the same list.
using TaskAndJobControlJoinRow = TasksForObjectAndSourceMappingsJoinRow;

// The scheduler tasks, but those of type "J", on the objects of a name (ignoring letter case), with their jobs.
class ITaskAndJobControlJoin
{
public:
    virtual ~ITaskAndJobControlJoin() = default;
    virtual RowSet<TaskAndJobControlJoinRow> Get(const std::wstring& objectName) = 0;
};
} // namespace Quorvelant::Dao
