/*
 * Reads and deletes the threads of scheduler job runs in qv_wrk_job_thread. GetByJobKey returns a
 * job's thread rows. DeleteThreadsOfSubJobs builds a MERGE whose source is the run subquery
 * written by WriteSubJobs. WriteSubJobs is protected, so subclasses can wrap the same subquery in
 * their own delete.
 */
#include "DaoLib/scheduler/WrkJobThreadTable.h"

#include "DaoLib/core/TableStatements.h"

namespace Quorvelant::Dao
{
WrkJobThreadTable::WrkJobThreadTable(RepositoryContext context, std::shared_ptr<Rdbms::IStatement> statement)
    : RepositoryTable(std::move(context), std::move(statement), "WrkJobThreadTable")
{
}

RowSet<WrkJobThreadTableRow> WrkJobThreadTable::GetByJobKey(std::int32_t jobKey)
{
    StatementText sql = NewStatementText();
    sql << L"SELECT " << Columns{GetSelectColumnList<WrkJobThreadTableRow>()} << L"\nFROM "
        << Table{L"qv_wrk_job_thread"} << L"\nWHERE wjt_job_key = " << jobKey;
    return RunQuery<WrkJobThreadTableRow>(GetSharedStatement(), sql.Finish());
}

void WrkJobThreadTable::WriteSubJobs(StatementText& sql, std::int32_t chkpCount, std::int32_t sequence) const
{
    sql << L" SELECT wjr_job_key, wjr_sequence FROM " << Table{L"qv_wrk_job_run"} << L" WHERE wjr_chkp_count = "
        << chkpCount << L" AND wjr_sequence = " << sequence;
}

bool WrkJobThreadTable::DeleteThreadsOfSubJobs(std::int32_t chkpCount, std::int32_t sequence)
{
    StatementText sql = NewStatementText();
    sql << L"MERGE INTO " << Table{L"qv_wrk_job_thread"} << L" JobThreads USING (";
    WriteSubJobs(sql, chkpCount, sequence);
    // Threads are deleted where both job key and sequence equal those of a matching run. With
    // chkpCount 3 and sequence 7, only threads of runs having wjr_chkp_count 3 and wjr_sequence 7
    // are deleted.
    sql << L") AS SubJobs ON (JobThreads.wjt_job_key = SubJobs.wjr_job_key AND JobThreads.wjt_sequence = "
           L"SubJobs.wjr_sequence) WHEN MATCHED THEN DELETE ";
    return RunChange(sql.Finish());
}
} // namespace Quorvelant::Dao
