/*
 * Reads and updates qv_wrk_mon_job by building SQL text for each call: a select by job key, a
 * select by job name, and an update that sets the job key of rows with a given name. Name matches
 * compare both sides in upper case, so they ignore letter case and can hit several rows.
 */
#include "DaoLib/scheduler/WrkMonJobTable.h"

#include "DaoLib/core/TableStatements.h"

namespace Quorvelant::Dao
{
WrkMonJobTable::WrkMonJobTable(RepositoryContext context, std::shared_ptr<Rdbms::IStatement> statement)
    : RepositoryTable(std::move(context), std::move(statement), "WrkMonJobTable")
{
}

RowSet<WrkMonJobTableRow> WrkMonJobTable::GetByJobKey(std::int32_t jobKey)
{
    StatementText sql = NewStatementText();
    // The key is written into the statement text as a number, not bound as a parameter.
    sql << L"SELECT " << Columns{GetSelectColumnList<WrkMonJobTableRow>()} << L"\nFROM " << Table{L"qv_wrk_mon_job"}
        << L"\nWHERE wmj_job_key = " << jobKey;
    return RunQuery<WrkMonJobTableRow>(GetSharedStatement(), sql.Finish());
}

RowSet<WrkMonJobTableRow> WrkMonJobTable::GetByJobName(const std::wstring& jobName)
{
    StatementText sql = NewStatementText();
    sql << L"SELECT " << Columns{GetSelectColumnList<WrkMonJobTableRow>()} << L"\nFROM " << Table{L"qv_wrk_mon_job"}
        << L"\nWHERE UPPER(wmj_job_name) = UPPER(" << Literal{jobName} << L")";
    return RunQuery<WrkMonJobTableRow>(GetSharedStatement(), sql.Finish());
}

bool WrkMonJobTable::SetJobKeyByJobName(const std::wstring& jobName, std::int32_t jobKey)
{
    StatementText sql = NewStatementText();
    // Every row whose name matches ignoring case gets the same key, and RunChange's result is
    // passed straight back.
    sql << L"UPDATE " << Table{L"qv_wrk_mon_job"} << L" SET     wmj_job_key = " << jobKey
        << L" WHERE UPPER(wmj_job_name) = UPPER(" << Literal{jobName} << L")";
    return RunChange(sql.Finish());
}
} // namespace Quorvelant::Dao
