/*
 * Lists the job tasks that refer to an object with a given name. Each task in qv_wrk_task_ctrl is
 * joined to its job in qv_wrk_job_ctrl and to its object in qv_obj_object.
 */
#include "DaoLib/lineage/ListJobsContainingObjectNameJoin.h"

#include "DaoLib/core/StatementText.h"
#include "DaoLib/core/TableStatements.h"

#include <stdexcept>

namespace Quorvelant::Dao
{
ListJobsContainingObjectNameJoin::ListJobsContainingObjectNameJoin(RepositoryContext context,
                                                                   std::shared_ptr<Rdbms::IStatement> statement)
    : RepositoryTable(std::move(context), std::move(statement), "ListJobsContainingObjectNameJoin")
{
}

RowSet<ListJobsContainingObjectNameJoinRow> ListJobsContainingObjectNameJoin::Get(const std::wstring& objectName)
{
    StatementText sql(GetTablePrefix(), GetStatementTerminator());
    // The filters sit in the inner join's ON clause, where they act as a WHERE would. The name
    // match is case-insensitive, and tasks whose wtc_type is 'J' or NULL fail the <> test.
    sql << L"SELECT " << Columns{GetSelectColumnList<ListJobsContainingObjectNameJoinRow>()} << L"\n"
        << L"FROM " << Table{L"qv_wrk_task_ctrl"} << L"\n"
        << L"INNER JOIN " << Table{L"qv_wrk_job_ctrl"} << L" ON wjc_job_key = wtc_job_key\n"
        << L"INNER JOIN " << Table{L"qv_obj_object"} << L" ON oo_obj_key = wtc_obj_key\n"
        << L"AND UPPER(oo_name) = UPPER(" << Literal{objectName} << L")\n"
        << L"AND wtc_type <> 'J'";
    return RunQuery<ListJobsContainingObjectNameJoinRow>(GetSharedStatement(), sql.Finish());
}
} // namespace Quorvelant::Dao
