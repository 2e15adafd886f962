/*
 * Stores and looks up the parent-child links between the tasks of scheduler jobs. Each statement
 * is built from numeric keys only, so nothing is quoted. Lookups run on the shared statement and
 * return row sets, Insert reports RunChange's result, and both deletes run on GetStatement without
 * reporting a row count.
 */
#include "DaoLib/scheduler/WrkDependencyTable.h"

#include "DaoLib/core/TableStatements.h"

namespace Quorvelant::Dao
{
WrkDependencyTable::WrkDependencyTable(RepositoryContext context, std::shared_ptr<Rdbms::IStatement> statement)
    : RepositoryTable(std::move(context), std::move(statement), "WrkDependencyTable")
{
}

bool WrkDependencyTable::Insert(std::int32_t jobKey, std::int32_t parentTaskKey, std::int32_t childTaskKey)
{
    StatementText sql = NewStatementText();
    sql << L"INSERT INTO " << Table{L"qv_wrk_dependency"}
        << L" (wdp_job_key, wdp_parent_task_key, wdp_child_task_key) VALUES (" << jobKey << L", " << parentTaskKey
        << L", " << childTaskKey << L")";
    return RunChange(sql.Finish());
}

RowSet<WrkDependencyTableRow> WrkDependencyTable::GetByJobKey(std::int32_t jobKey, int sortOrder)
{
    StatementText sql = NewStatementText();
    sql << L"SELECT " << Columns{GetSelectColumnList<WrkDependencyTableRow>()} << L"\nFROM "
        << Table{L"qv_wrk_dependency"} << L"\nWHERE wdp_job_key = " << jobKey << L"\nORDER BY wdp_child_task_key "
        << (sortOrder == 0 ? L"ASC" : L"DESC");
    return RunQuery<WrkDependencyTableRow>(GetSharedStatement(), sql.Finish());
}

RowSet<WrkDependencyTableRow> WrkDependencyTable::GetByParentTaskKey(std::int32_t parentTaskKey)
{
    StatementText sql = NewStatementText();
    sql << L"SELECT " << Columns{GetSelectColumnList<WrkDependencyTableRow>()} << L"\nFROM "
        << Table{L"qv_wrk_dependency"} << L"\nWHERE wdp_parent_task_key = " << parentTaskKey;
    return RunQuery<WrkDependencyTableRow>(GetSharedStatement(), sql.Finish());
}

RowSet<WrkDependencyTableRow> WrkDependencyTable::GetByChildTaskKey(std::int32_t childTaskKey)
{
    StatementText sql = NewStatementText();
    sql << L"SELECT " << Columns{GetSelectColumnList<WrkDependencyTableRow>()} << L"\nFROM "
        << Table{L"qv_wrk_dependency"} << L"\nWHERE wdp_child_task_key = " << childTaskKey;
    return RunQuery<WrkDependencyTableRow>(GetSharedStatement(), sql.Finish());
}

void WrkDependencyTable::DeleteOrphansByJobKey(std::int32_t jobKey)
{
    StatementText sql = NewStatementText();
    // The NOT IN subquery deletes rows only while no qv_wrk_job_ctrl row still has the key. If job
    // 7 is still present, nothing is removed, so this must run after the job row is deleted.
    sql << L"DELETE FROM " << Table{L"qv_wrk_dependency"} << L" WHERE wdp_job_key = " << jobKey
        << L" AND wdp_job_key NOT IN (\n    SELECT wjc_job_key\n    FROM " << Table{L"qv_wrk_job_ctrl"} << L"\n)";
    RunStatement(GetStatement(), sql.Finish());
}

void WrkDependencyTable::DeleteByJobKeyAndTaskKey(std::int32_t jobKey, std::int32_t taskKey)
{
    StatementText sql = NewStatementText();
    // The parentheses keep the OR inside the job filter; without them, rows of other jobs whose
    // child is taskKey would also be deleted. Task 5 of job 2 removes both 2:5→8 and 2:3→5.
    sql << L"DELETE FROM " << Table{L"qv_wrk_dependency"} << L" WHERE wdp_job_key = " << jobKey
        << L" AND (wdp_parent_task_key = " << taskKey << L" OR wdp_child_task_key = " << taskKey << L")";
    RunStatement(GetStatement(), sql.Finish());
}
} // namespace Quorvelant::Dao
