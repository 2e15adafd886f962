/*
 * Reads the qv_join_tab rows of one join table and stamps its database creation and modification
 * times. Each method builds its SQL in a StatementText made with the repository's table prefix and
 * statement terminator, then runs it.
 */
#include "DaoLib/lineage/JoinTabTable.h"

#include "DaoLib/core/StatementText.h"
#include "DaoLib/core/TableStatements.h"

#include <stdexcept>

namespace Quorvelant::Dao
{
JoinTabTable::JoinTabTable(RepositoryContext context, std::shared_ptr<Rdbms::IStatement> statement)
    : RepositoryTable(std::move(context), std::move(statement), "JoinTabTable")
{
}

RowSet<JoinTabTableRow> JoinTabTable::GetByObjKey(std::int32_t objKey)
{
    StatementText sql(GetTablePrefix(), GetStatementTerminator());
    sql << L"SELECT " << Columns{GetSelectColumnList<JoinTabTableRow>()} << L"\n"
        << L"FROM " << Table{L"qv_join_tab"} << L"\n"
        << L"WHERE jt_obj_key = " << objKey;
    return RunQuery<JoinTabTableRow>(GetSharedStatement(), sql.Finish());
}

void JoinTabTable::SetCreatedAndModifiedNow(std::int32_t objKey)
{
    StatementText sql(GetTablePrefix(), GetStatementTerminator());
    // Both jt_dbcreated_dt and jt_dbmodified_dt take the database's CURRENT_TIMESTAMP. jt_created
    // and jt_updated are left unchanged.
    sql << L"UPDATE " << Table{L"qv_join_tab"} << L"\n"
        << L"SET jt_dbcreated_dt = CURRENT_TIMESTAMP, jt_dbmodified_dt = CURRENT_TIMESTAMP\n"
        << L"WHERE jt_obj_key = " << objKey;
    RunStatement(GetStatement(), sql.Finish());
}
} // namespace Quorvelant::Dao
