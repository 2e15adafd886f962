/*
 * Lists the task-control rows of the object with a given name, together with their job and object,
 * leaving out tasks of type 'J'.
 */
#include "DaoLib/lineage/TaskAndJobControlJoin.h"

#include "DaoLib/core/StatementText.h"
#include "DaoLib/core/TableStatements.h"

#include <stdexcept>

namespace Quorvelant::Dao
{
TaskAndJobControlJoin::TaskAndJobControlJoin(RepositoryContext context, std::shared_ptr<Rdbms::IStatement> statement)
    : RepositoryTable(std::move(context), std::move(statement), "TaskAndJobControlJoin")
{
}

RowSet<TaskAndJobControlJoinRow> TaskAndJobControlJoin::Get(const std::wstring& objectName)
{
    StatementText sql(GetTablePrefix(), GetStatementTerminator());
    // The inner joins drop tasks that lack a job or object row; the name matches ignoring case,
    // and wtc_type <> 'J' also drops rows whose type is NULL.
    sql << L"SELECT " << Columns{GetSelectColumnList<TaskAndJobControlJoinRow>()} << L"\n"
        << L"FROM " << Table{L"qv_wrk_task_ctrl"} << L"\n"
        << L"INNER JOIN " << Table{L"qv_wrk_job_ctrl"} << L" ON wjc_job_key = wtc_job_key\n"
        << L"INNER JOIN " << Table{L"qv_obj_object"} << L" ON oo_obj_key = wtc_obj_key\n"
        << L"WHERE UPPER(oo_name) = UPPER(" << Literal{objectName} << L")\n"
        << L"AND wtc_type <> 'J'";
    return RunQuery<TaskAndJobControlJoinRow>(GetSharedStatement(), sql.Finish());
}
} // namespace Quorvelant::Dao
