#include "DaoLib/scheduler/WrkJobThreadTableOracle.h"

#include "DaoLib/core/TableStatements.h"

namespace Quorvelant::Dao
{
// A plain DELETE: Oracle's MERGE deletes only through an update, and that update set a NOT NULL
// column to NULL.
bool WrkJobThreadTableOracle::DeleteThreadsOfSubJobs(std::int32_t chkpCount, std::int32_t sequence)
{
    StatementText sql = NewStatementText();
    sql << L"DELETE FROM " << Table{L"qv_wrk_job_thread"} << L" WHERE (wjt_job_key, wjt_sequence) IN (";
    WriteSubJobs(sql, chkpCount, sequence);
    sql << L")";
    return RunChange(sql.Finish());
}
} // namespace Quorvelant::Dao
