/*
 * Declares the task lookups and deletes for a repository object and the source mappings under it,
 * implementing ITasksForObjectAndSourceMappingsJoin on top of RepositoryTable's statement and
 * context.
 */
#pragma once

#include "DaoLib/core/RepositoryTable.h"
#include "DaoLib/sourcemapping/ITasksForObjectAndSourceMappingsJoin.h"

#include <memory>
#include <string>
#include <utility>

namespace Quorvelant::Dao
{
// The same statements on every repository database.
class TasksForObjectAndSourceMappingsJoin : public ITasksForObjectAndSourceMappingsJoin, protected RepositoryTable
{
public:
    TasksForObjectAndSourceMappingsJoin(RepositoryContext context, std::shared_ptr<Rdbms::IStatement> statement);

    RowSet<TasksForObjectAndSourceMappingsJoinRow> GetTasks(std::int32_t objKey, std::int32_t objType) override;
    void DeleteDependenciesOfTask(std::int32_t jobKey, std::int32_t taskKey) override;
    // Takes rows as GetTasks returns them; only their job and task keys are read.
    void DeleteTasks(const std::vector<TasksForObjectAndSourceMappingsJoinRow>& tasks) override;
};
} // namespace Quorvelant::Dao
