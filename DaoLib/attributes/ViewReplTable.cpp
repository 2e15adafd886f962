/*
 * Reads qv_view_repl rows by object key or by replication key; both look-ups go through GetWhere
 * and differ only in the condition.
 */
#include "DaoLib/attributes/ViewReplTable.h"

#include "DaoLib/core/TableStatements.h"

#include <stdexcept>

namespace Quorvelant::Dao
{
ViewReplTable::ViewReplTable(RepositoryContext context, std::shared_ptr<Rdbms::IStatement> statement)
    : RepositoryTable(std::move(context), std::move(statement), "ViewReplTable")
{
}

RowSet<ViewReplTableRow> ViewReplTable::GetByObjKey(std::int32_t objKey)
{
    return GetWhere(L"WHERE vr_obj_key = ", objKey);
}

RowSet<ViewReplTableRow> ViewReplTable::GetByReplKey(std::int32_t replKey)
{
    return GetWhere(L"WHERE vr_repl_key = ", replKey);
}

// The key is appended straight after the condition, so the condition must end where the value
// goes, as "WHERE vr_obj_key = " does; the text is built from the table prefix and terminator
// directly.
RowSet<ViewReplTableRow> ViewReplTable::GetWhere(const wchar_t* condition, std::int32_t key)
{
    StatementText sql(GetTablePrefix(), GetStatementTerminator());
    sql << L"SELECT " << Columns{GetSelectColumnList<ViewReplTableRow>()} << L"\n"
        << L"FROM " << Table{L"qv_view_repl"} << L"\n"
        << condition << key;
    return RunQuery<ViewReplTableRow>(GetSharedStatement(), sql.Finish());
}
} // namespace Quorvelant::Dao
