/*
 * Finds and deletes scheduler tasks that belong to an object or to any source mapping under it.
 * GetTasks joins each task to its job to get the job name. The returned rows carry the job and
 * task keys that DeleteDependenciesOfTask and DeleteTasks take back. Each delete is one statement,
 * built as text and run on the shared statement.
 */
#include "DaoLib/sourcemapping/TasksForObjectAndSourceMappingsJoin.h"

#include "DaoLib/core/TableStatements.h"

namespace Quorvelant::Dao
{
TasksForObjectAndSourceMappingsJoin::TasksForObjectAndSourceMappingsJoin(RepositoryContext context,
                                                                         std::shared_ptr<Rdbms::IStatement> statement)
    : RepositoryTable(std::move(context), std::move(statement), "TasksForObjectAndSourceMappingsJoin")
{
}

RowSet<TasksForObjectAndSourceMappingsJoinRow> TasksForObjectAndSourceMappingsJoin::GetTasks(std::int32_t objKey,
                                                                                             std::int32_t objType)
{
    StatementText sql = NewStatementText();
    // Two cases are joined with OR: tasks on the object itself, matched by key and type, and tasks
    // of object type 69 whose key is one of the object's source mapping keys.
    sql << L"SELECT " << Columns{GetSelectColumnList<TasksForObjectAndSourceMappingsJoinRow>()} << L"\nFROM "
        << Table{L"qv_wrk_task_ctrl"} << L"\nJOIN " << Table{L"qv_wrk_job_ctrl"}
        << L"\nON wjc_job_key = wtc_job_key\nWHERE (wtc_obj_key = " << objKey << L" AND wtc_obj_type = " << objType
        << L")\nOR (wtc_obj_key IN (SELECT smt_source_mapping_key FROM " << Table{L"qv_source_mapping_tab"}
        << L" WHERE smt_parent_obj_key = " << objKey << L") AND wtc_obj_type = 69)";
    return RunQuery<TasksForObjectAndSourceMappingsJoinRow>(GetSharedStatement(), sql.Finish());
}

void TasksForObjectAndSourceMappingsJoin::DeleteDependenciesOfTask(std::int32_t jobKey, std::int32_t taskKey)
{
    StatementText sql = NewStatementText();
    // Removes the task's dependency rows within its job, whether the task is on the parent or the
    // child side.
    sql << L"DELETE FROM " << Table{L"qv_wrk_dependency"} << L"\nWHERE wdp_job_key = " << jobKey
        << L"\nAND (wdp_parent_task_key = " << taskKey << L" OR wdp_child_task_key = " << taskKey << L")";
    RunStatement(GetStatement(), sql.Finish());
}

// A task key is only unique within its job, so each task is named by both keys.
void TasksForObjectAndSourceMappingsJoin::DeleteTasks(const std::vector<TasksForObjectAndSourceMappingsJoinRow>& tasks)
{
    std::vector<std::pair<std::int32_t, std::int32_t>> keys;
    for (const TasksForObjectAndSourceMappingsJoinRow& task : tasks)
        keys.emplace_back(task.wtc_job_key.GetValue(), task.wtc_task_key.GetValue());
    // An empty list runs nothing, since the WHERE clause would have no condition.
    if (keys.empty())
        return;
    StatementText sql = NewStatementText();
    sql << L"DELETE FROM " << Table{L"qv_wrk_task_ctrl"} << L"\nWHERE ";
    const wchar_t* separator = L"";
    // The separator starts empty, so only later pairs get OR: tasks (5, 1) and (5, 2) give
    // (wtc_job_key = 5 AND wtc_task_key = 1), then a new line with OR (wtc_job_key = 5 AND
    // wtc_task_key = 2).
    for (const auto& [jobKey, taskKey] : keys)
    {
        sql << separator << L"(wtc_job_key = " << jobKey << L" AND wtc_task_key = " << taskKey << L")";
        separator = L"\nOR ";
    }
    RunStatement(GetStatement(), sql.Finish());
}
} // namespace Quorvelant::Dao
