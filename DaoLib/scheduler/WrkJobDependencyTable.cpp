/*
 * Reads and changes job dependencies in qv_wrk_job_dependency, where each row ties a child job to
 * the parent it depends on. Lookups, renames, updates and deletes each build one SQL text and run
 * it, matching job names upper-cased on both sides. InsertReadingNewKey hands InsertWithNewKey the
 * table, its key column, a sequence name and the column list. It also passes two writers: one for
 * the values, and one for a query that reads the new key back. The database-specific subclasses
 * call that insert with their own DatabaseType.
 */
#include "DaoLib/scheduler/WrkJobDependencyTable.h"

#include "DaoLib/core/NewKeyInserts.h"
#include "DaoLib/core/TableStatements.h"

namespace Quorvelant::Dao
{
WrkJobDependencyTable::WrkJobDependencyTable(RepositoryContext context, std::shared_ptr<Rdbms::IStatement> statement)
    : RepositoryTable(std::move(context), std::move(statement), "WrkJobDependencyTable")
{
}

std::int32_t WrkJobDependencyTable::InsertReadingNewKey(DatabaseType repositoryType, const std::wstring& parentJobName,
                                                        const std::wstring& childJobName, std::int32_t firstCheckLag,
                                                        std::int32_t waitInterval, const std::wstring& requireParent)
{
    // The lambdas capture the arguments by reference, so they must not be kept past this call.
    return InsertWithNewKey(
        GetStatement(), repositoryType, GetTablePrefix(), GetStatementTerminator(),
        {L"qv_wrk_job_dependency", L"wjd_sequence", L"qv_wrk_job_dependency_seq",
         L"wjd_parent_job_name, wjd_child_job_name, wjd_first_check_lag, wjd_wait_interval, wjd_require_parent",
         [&](StatementText& sql) {
             // Values must follow the order of the column list: parent, child, lag, interval, then
             // the require flag.
             sql << Literal{parentJobName} << L", " << Literal{childJobName} << L", " << firstCheckLag << L", "
                 << waitInterval << L", " << Literal{requireParent};
         },
         [&](StatementText& sql) {
             // Reads back the sequence of the row whose parent and child names match in any case.
             // For example, parent "A" and child "b" find a row stored as "a" and "B".
             sql << L"SELECT wjd_sequence FROM " << Table{L"qv_wrk_job_dependency"}
                 << L" WHERE UPPER(wjd_parent_job_name) = UPPER(" << Literal{parentJobName}
                 << L") AND UPPER(wjd_child_job_name) = UPPER(" << Literal{childJobName} << L")";
         }});
}

RowSet<WrkJobDependencyTableRow> WrkJobDependencyTable::GetByParentJobName(const std::wstring& parentJobName)
{
    StatementText sql = NewStatementText();
    // Returns every dependency whose parent is the given job, whatever the case of the stored
    // name.
    sql << L"SELECT " << Columns{GetSelectColumnList<WrkJobDependencyTableRow>()} << L"\nFROM "
        << Table{L"qv_wrk_job_dependency"} << L"\nWHERE UPPER(wjd_parent_job_name) = UPPER(" << Literal{parentJobName}
        << L")";
    return RunQuery<WrkJobDependencyTableRow>(GetSharedStatement(), sql.Finish());
}

RowSet<WrkJobDependencyTableRow> WrkJobDependencyTable::GetByChildJobName(const std::wstring& childJobName)
{
    StatementText sql = NewStatementText();
    sql << L"SELECT " << Columns{GetSelectColumnList<WrkJobDependencyTableRow>()} << L"\nFROM "
        << Table{L"qv_wrk_job_dependency"} << L"\nWHERE UPPER(wjd_child_job_name) = UPPER(" << Literal{childJobName}
        << L")";
    return RunQuery<WrkJobDependencyTableRow>(GetSharedStatement(), sql.Finish());
}

void WrkJobDependencyTable::RenameChildJob(const std::wstring& oldChildJobName, const std::wstring& newChildJobName)
{
    StatementText sql = NewStatementText();
    // Every dependency that names the old child in any case gets the new name exactly as given.
    // Parent names are left alone, unlike WrkJobCtrlTable::RenameJob, which renames both sides.
    sql << L"UPDATE " << Table{L"qv_wrk_job_dependency"} << L" SET     wjd_child_job_name = "
        << Literal{newChildJobName} << L" WHERE UPPER(wjd_child_job_name) = UPPER(" << Literal{oldChildJobName} << L")";
    RunStatement(GetStatement(), sql.Finish());
}

// The key is matched, not written: written, it went into every dependency of the job.
bool WrkJobDependencyTable::UpdateByParentJobName(const std::wstring& parentJobName, std::int32_t sequence,
                                                  const std::wstring& childJobName, std::int32_t firstCheckLag,
                                                  std::int32_t waitInterval, const std::wstring& requireParent)
{
    StatementText sql = NewStatementText();
    // The row is picked by its sequence together with the parent name, so a sequence belonging to
    // another parent's dependency changes nothing. Child, lag, interval and flag are all
    // overwritten.
    sql << L"UPDATE " << Table{L"qv_wrk_job_dependency"} << L" SET     wjd_child_job_name = " << Literal{childJobName}
        << L",     wjd_first_check_lag = " << firstCheckLag << L",     wjd_wait_interval = " << waitInterval
        << L",     wjd_require_parent = " << Literal{requireParent} << L" WHERE wjd_sequence = " << sequence
        << L" AND UPPER(wjd_parent_job_name) = UPPER(" << Literal{parentJobName} << L")";
    return RunChange(sql.Finish());
}

bool WrkJobDependencyTable::UpdateByChildJobName(const std::wstring& childJobName, std::int32_t sequence,
                                                 const std::wstring& parentJobName, std::int32_t firstCheckLag,
                                                 std::int32_t waitInterval, const std::wstring& requireParent)
{
    StatementText sql = NewStatementText();
    // Mirrors UpdateByParentJobName: the child name and the sequence pick the row, and the parent
    // name is rewritten along with lag, interval and flag.
    sql << L"UPDATE " << Table{L"qv_wrk_job_dependency"} << L" SET     wjd_parent_job_name = " << Literal{parentJobName}
        << L",     wjd_first_check_lag = " << firstCheckLag << L",     wjd_wait_interval = " << waitInterval
        << L",     wjd_require_parent = " << Literal{requireParent} << L" WHERE wjd_sequence = " << sequence
        << L" AND UPPER(wjd_child_job_name) = UPPER(" << Literal{childJobName} << L")";
    return RunChange(sql.Finish());
}

bool WrkJobDependencyTable::DeleteByParentJobName(const std::wstring& parentJobName)
{
    StatementText sql = NewStatementText();
    // Deletes every dependency of this parent at once, whatever children they name.
    sql << L"DELETE FROM " << Table{L"qv_wrk_job_dependency"} << L" WHERE UPPER(wjd_parent_job_name) = UPPER("
        << Literal{parentJobName} << L")";
    return RunChange(sql.Finish());
}

// NOT EXISTS with the names compared as the scheduler compares them: NOT IN compared them case-sensitively,
// deleting live dependencies whose case differed, and deleted nothing once any job name was NULL.
bool WrkJobDependencyTable::DeleteOrphansByChildJobName(const std::wstring& childJobName)
{
    StatementText sql = NewStatementText();
    // For example, with child "Load", a row naming "LOAD" is deleted when qv_wrk_job_ctrl has no
    // job named "load" in any case, and kept when it has one.
    sql << L"DELETE FROM " << Table{L"qv_wrk_job_dependency"} << L" WHERE UPPER(wjd_child_job_name) = UPPER("
        << Literal{childJobName} << L")\nAND NOT EXISTS (\n    SELECT 1\n    FROM " << Table{L"qv_wrk_job_ctrl"}
        << L"\n    WHERE UPPER(wjc_name) = UPPER(wjd_child_job_name)\n)";
    return RunChange(sql.Finish());
}
} // namespace Quorvelant::Dao
