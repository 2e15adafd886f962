/*
 * Reads the qv_wrk_task_scr_line rows for one job key, task key and sequence. It returns them
 * sorted by wtsl_line_no so callers get the script lines in order.
 */
#include "DaoLib/scheduler/WrkTaskScrLineTable.h"

#include "DaoLib/core/TableStatements.h"

namespace Quorvelant::Dao
{
WrkTaskScrLineTable::WrkTaskScrLineTable(RepositoryContext context, std::shared_ptr<Rdbms::IStatement> statement)
    : RepositoryTable(std::move(context), std::move(statement), "WrkTaskScrLineTable")
{
}

RowSet<WrkTaskScrLineTableRow>
WrkTaskScrLineTable::GetByJobKeyTaskKeyAndSequence(std::int32_t jobKey, std::int32_t taskKey, std::int32_t sequence)
{
    StatementText sql = NewStatementText();
    sql << L"SELECT " << Columns{GetSelectColumnList<WrkTaskScrLineTableRow>()} << L"\nFROM "
        << Table{L"qv_wrk_task_scr_line"} << L"\nWHERE wtsl_job_key = " << jobKey << L"\n  AND wtsl_task_key = "
        << taskKey << L"\n  AND wtsl_sequence = " << sequence << L"\nORDER BY wtsl_line_no";
    return RunQuery<WrkTaskScrLineTableRow>(GetSharedStatement(), sql.Finish());
}
} // namespace Quorvelant::Dao
