/*
 * Reads the audit entries of one job run. GetBySequence matches wa_sequence exactly and applies
 * UPPER to both sides of each name comparison, so a stored job Nightly matches a jobName of
 * nightly. Names are quoted through Literal, and the query runs on the shared statement.
 */
#include "DaoLib/scheduler/WrkAuditLogTable.h"

#include "DaoLib/core/TableStatements.h"

namespace Quorvelant::Dao
{
WrkAuditLogTable::WrkAuditLogTable(RepositoryContext context, std::shared_ptr<Rdbms::IStatement> statement)
    : RepositoryTable(std::move(context), std::move(statement), "WrkAuditLogTable")
{
}

RowSet<WrkAuditLogTableRow> WrkAuditLogTable::GetBySequence(std::int32_t sequence, const std::wstring& jobName,
                                                            const std::wstring& taskName)
{
    StatementText sql = NewStatementText();
    sql << L"SELECT " << Columns{GetSelectColumnList<WrkAuditLogTableRow>()} << L"\nFROM " << Table{L"qv_wrk_audit_log"}
        << L"\nWHERE wa_sequence = " << sequence << L"\nAND UPPER(wa_job) = UPPER(" << Literal{jobName}
        << L")\nAND UPPER(wa_task) = UPPER(" << Literal{taskName} << L")";
    return RunQuery<WrkAuditLogTableRow>(GetSharedStatement(), sql.Finish());
}
} // namespace Quorvelant::Dao
