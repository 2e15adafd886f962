/*
 * Deletes, on DB2, each qv_wrk_job_thread row whose job key and sequence pair appears among the
 * rows WriteSubJobs selects. It uses a MERGE that deletes when matched.
 */
#include "DaoLib/scheduler/WrkJobThreadTableDb2.h"

#include "DaoLib/core/TableStatements.h"

namespace Quorvelant::Dao
{
// DB2 writes AS before both aliases.
bool WrkJobThreadTableDb2::DeleteThreadsOfSubJobs(std::int32_t chkpCount, std::int32_t sequence)
{
    StatementText sql = NewStatementText();
    sql << L"MERGE INTO " << Table{L"qv_wrk_job_thread"} << L" AS JobThreads USING (";
    WriteSubJobs(sql, chkpCount, sequence);
    sql << L") AS SubJobs ON (JobThreads.wjt_job_key = SubJobs.wjr_job_key AND JobThreads.wjt_sequence = "
           L"SubJobs.wjr_sequence) WHEN MATCHED THEN DELETE ";
    return RunChange(sql.Finish());
}
} // namespace Quorvelant::Dao
