/*
 * Reads and changes scheduler jobs in qv_wrk_job_ctrl. Each method builds one SQL text in a fresh
 * StatementText, writing names through Literal and the table through Table, and then runs it. Row
 * sets go through the shared statement, and single counts, keys and texts go through ReadNumber or
 * ReadTexts. Changes go through RunStatement, or through one transaction for a rename. Job names
 * are always compared upper-cased on both sides, while keys are compared exactly.
 */
#include "DaoLib/scheduler/WrkJobCtrlTable.h"

#include "DaoLib/core/ReadColumns.h"
#include "DaoLib/core/TableStatements.h"
#include "platform/TextConversion.h"

#include <stdexcept>

namespace Quorvelant::Dao
{
WrkJobCtrlTable::WrkJobCtrlTable(RepositoryContext context, std::shared_ptr<Rdbms::IStatement> statement)
    : RepositoryTable(std::move(context), std::move(statement), "WrkJobCtrlTable")
{
}

RowSet<WrkJobCtrlTableRow> WrkJobCtrlTable::GetAll()
{
    StatementText sql = NewStatementText();
    // Returns every job, sorted by wjc_name.
    sql << L"SELECT " << Columns{GetSelectColumnList<WrkJobCtrlTableRow>()} << L"\nFROM " << Table{L"qv_wrk_job_ctrl"}
        << L"\nORDER BY wjc_name";
    return RunQuery<WrkJobCtrlTableRow>(GetSharedStatement(), sql.Finish());
}

RowSet<WrkJobCtrlTableRow> WrkJobCtrlTable::GetByName(const std::wstring& name)
{
    StatementText sql = NewStatementText();
    // The match ignores case, so more than one row comes back when stored names differ only in
    // case.
    sql << L"SELECT " << Columns{GetSelectColumnList<WrkJobCtrlTableRow>()} << L"\nFROM " << Table{L"qv_wrk_job_ctrl"}
        << L"\nWHERE UPPER(wjc_name) = UPPER(" << Literal{name} << L")";
    return RunQuery<WrkJobCtrlTableRow>(GetSharedStatement(), sql.Finish());
}

// The job is renamed by its key, so that only it changes; the scheduler finds dependencies and monitoring
// entries by the job's name, so they are renamed with it, in the same transaction.
void WrkJobCtrlTable::RenameJob(const std::wstring& currentName, const std::wstring& newName)
{
    // Counting first lets a missing job end the rename quietly. It also stops the rename before
    // anything changes when several jobs share the name in different cases.
    StatementText countJobs = NewStatementText();
    countJobs << L"SELECT COUNT(*) FROM " << Table{L"qv_wrk_job_ctrl"} << L" WHERE UPPER(wjc_name) = UPPER("
              << Literal{currentName} << L")";
    const std::int32_t jobs = ReadNumber(GetStatement(), countJobs.Finish());
    if (jobs == 0)
        return;
    if (jobs > 1)
        throw std::runtime_error("Cannot rename the scheduler job [" + Platform::WideToUtf8(currentName)
                                 + "]: " + std::to_string(jobs) + " jobs have that name");

    // Exactly one job matches at this point, so this reads its key, which pins the UPDATE of
    // qv_wrk_job_ctrl to that one row.
    StatementText findJob = NewStatementText();
    findJob << L"SELECT wjc_job_key FROM " << Table{L"qv_wrk_job_ctrl"} << L" WHERE UPPER(wjc_name) = UPPER("
            << Literal{currentName} << L")";
    const std::int32_t jobKey = ReadNumber(GetStatement(), findJob.Finish());

    // The new name counts as taken only by a job with another key. Renaming "Load" to "LOAD" finds
    // just the job itself and goes ahead.
    StatementText countTaken = NewStatementText();
    countTaken << L"SELECT COUNT(*) FROM " << Table{L"qv_wrk_job_ctrl"} << L" WHERE UPPER(wjc_name) = UPPER("
               << Literal{newName} << L") AND wjc_job_key <> " << jobKey;
    if (ReadNumber(GetStatement(), countTaken.Finish()) > 0)
        throw std::runtime_error("Cannot rename the scheduler job [" + Platform::WideToUtf8(currentName) + "] to ["
                                 + Platform::WideToUtf8(newName) + "]: another job has that name");

    StatementText renameJob = NewStatementText();
    // Dependencies and monitoring entries are matched by the old name in any case, but all of them
    // get newName exactly as given.
    renameJob << L"UPDATE " << Table{L"qv_wrk_job_ctrl"} << L" SET     wjc_name = " << Literal{newName}
              << L" WHERE wjc_job_key = " << jobKey;
    StatementText renameParents = NewStatementText();
    renameParents << L"UPDATE " << Table{L"qv_wrk_job_dependency"} << L" SET     wjd_parent_job_name = "
                  << Literal{newName} << L" WHERE UPPER(wjd_parent_job_name) = UPPER(" << Literal{currentName} << L")";
    StatementText renameChildren = NewStatementText();
    renameChildren << L"UPDATE " << Table{L"qv_wrk_job_dependency"} << L" SET     wjd_child_job_name = "
                   << Literal{newName} << L" WHERE UPPER(wjd_child_job_name) = UPPER(" << Literal{currentName} << L")";
    StatementText renameMonitoring = NewStatementText();
    renameMonitoring << L"UPDATE " << Table{L"qv_wrk_mon_job"} << L" SET     wmj_job_name = " << Literal{newName}
                     << L" WHERE UPPER(wmj_job_name) = UPPER(" << Literal{currentName} << L")";
    RunInOneTransaction(
        GetStatement(), GetRepositoryType(), GetStatementTerminator(),
        {renameJob.Finish(), renameParents.Finish(), renameChildren.Finish(), renameMonitoring.Finish()});
}

void WrkJobCtrlTable::SetUserKeyByName(const std::wstring& name, std::int32_t userKey)
{
    StatementText sql = NewStatementText();
    // Every job whose name matches in any case gets the key; when no name matches, nothing
    // changes.
    sql << L"UPDATE " << Table{L"qv_wrk_job_ctrl"} << L" SET     wjc_user_key = " << userKey
        << L" WHERE UPPER(wjc_name) = UPPER(" << Literal{name} << L")";
    RunStatement(GetStatement(), sql.Finish());
}

void WrkJobCtrlTable::DeleteByJobKey(std::int32_t jobKey)
{
    StatementText sql = NewStatementText();
    // Removes only the job row; this statement leaves its dependencies, runs and threads as they
    // are.
    sql << L"DELETE FROM " << Table{L"qv_wrk_job_ctrl"} << L" WHERE wjc_job_key = " << jobKey;
    RunStatement(GetStatement(), sql.Finish());
}

std::optional<std::wstring> WrkJobCtrlTable::GetRunPassword(std::int32_t jobKey)
{
    StatementText sql = NewStatementText();
    // The password is read by key alone, outside the row set.
    sql << L"SELECT wjc_run_pwd\nFROM " << Table{L"qv_wrk_job_ctrl"} << L"\nWHERE wjc_job_key = " << jobKey;
    const auto values = ReadTexts(GetStatement(), sql.Finish(), 1, 24);
    // No value read becomes std::nullopt; otherwise the first text read is the password.
    if (!values)
        return std::nullopt;
    return values->front();
}
} // namespace Quorvelant::Dao
