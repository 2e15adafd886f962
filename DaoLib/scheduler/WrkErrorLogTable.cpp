/*
 * Reads the error entries of qv_wrk_error_log for one run of one task. GetBySequence builds a
 * SELECT of the row's columns and returns the rows through the shared statement.
 */
#include "DaoLib/scheduler/WrkErrorLogTable.h"

#include "DaoLib/core/TableStatements.h"

namespace Quorvelant::Dao
{
WrkErrorLogTable::WrkErrorLogTable(RepositoryContext context, std::shared_ptr<Rdbms::IStatement> statement)
    : RepositoryTable(std::move(context), std::move(statement), "WrkErrorLogTable")
{
}

RowSet<WrkErrorLogTableRow> WrkErrorLogTable::GetBySequence(std::int32_t sequence, const std::wstring& jobName,
                                                            const std::wstring& taskName)
{
    StatementText sql = NewStatementText();
    // The sequence must match exactly. Job and task names are upper-cased on both sides, so a job
    // given as "Load" also finds rows stored as "LOAD".
    sql << L"SELECT " << Columns{GetSelectColumnList<WrkErrorLogTableRow>()} << L"\nFROM " << Table{L"qv_wrk_error_log"}
        << L"\nWHERE wd_sequence = " << sequence << L"\nAND UPPER(wd_job) = UPPER(" << Literal{jobName}
        << L")\nAND UPPER(wd_task) = UPPER(" << Literal{taskName} << L")";
    return RunQuery<WrkErrorLogTableRow>(GetSharedStatement(), sql.Finish());
}
} // namespace Quorvelant::Dao
