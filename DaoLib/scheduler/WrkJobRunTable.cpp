/*
 * Reads runs of scheduler jobs from qv_wrk_job_run. It returns row sets by job key, or by name
 * matched upper-cased on both sides. It also checks whether a job has any run, and reads the run
 * password of one run separately from the rows.
 */
#include "DaoLib/scheduler/WrkJobRunTable.h"

#include "DaoLib/core/ReadColumns.h"
#include "DaoLib/core/TableStatements.h"

namespace Quorvelant::Dao
{
WrkJobRunTable::WrkJobRunTable(RepositoryContext context, std::shared_ptr<Rdbms::IStatement> statement)
    : RepositoryTable(std::move(context), std::move(statement), "WrkJobRunTable")
{
}

RowSet<WrkJobRunTableRow> WrkJobRunTable::GetByJobKey(std::int32_t jobKey)
{
    StatementText sql = NewStatementText();
    sql << L"SELECT " << Columns{GetSelectColumnList<WrkJobRunTableRow>()} << L"\nFROM " << Table{L"qv_wrk_job_run"}
        << L"\nWHERE wjr_job_key = " << jobKey;
    return RunQuery<WrkJobRunTableRow>(GetSharedStatement(), sql.Finish());
}

RowSet<WrkJobRunTableRow> WrkJobRunTable::GetByName(const std::wstring& name)
{
    StatementText sql = NewStatementText();
    sql << L"SELECT " << Columns{GetSelectColumnList<WrkJobRunTableRow>()} << L"\nFROM " << Table{L"qv_wrk_job_run"}
        << L"\nWHERE UPPER(wjr_name) = UPPER(" << Literal{name} << L")";
    return RunQuery<WrkJobRunTableRow>(GetSharedStatement(), sql.Finish());
}

bool WrkJobRunTable::HasAnyRunsByJobKey(std::int32_t jobKey)
{
    StatementText sql = NewStatementText();
    sql << L"SELECT COUNT(*)\nFROM " << Table{L"qv_wrk_job_run"} << L"\nWHERE wjr_job_key = " << jobKey;
    // Counts the job's runs: any count above zero, such as 3, gives true, and a job with no runs
    // gives false.
    return ReadNumber(GetStatement(), sql.Finish()) > 0;
}

std::optional<std::wstring> WrkJobRunTable::GetRunPassword(std::int32_t jobKey, std::int32_t sequence)
{
    StatementText sql = NewStatementText();
    // The run is picked by job key and sequence together. When ReadTexts gives nothing, the result
    // is std::nullopt; otherwise the first text is returned.
    sql << L"SELECT wjr_run_pwd\nFROM " << Table{L"qv_wrk_job_run"} << L"\nWHERE wjr_job_key = " << jobKey
        << L" AND wjr_sequence = " << sequence;
    const auto values = ReadTexts(GetStatement(), sql.Finish(), 1, 24);
    if (!values)
        return std::nullopt;
    return values->front();
}
} // namespace Quorvelant::Dao
