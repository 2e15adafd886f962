/*
 * Reads qv_view_tab rows by object key through GetWhere, which appends the key straight after the
 * condition text, so the condition must end where the value goes; the statement text is built from
 * the table prefix and terminator directly.
 */
#include "DaoLib/attributes/ViewTabTable.h"

#include "DaoLib/core/TableStatements.h"

#include <stdexcept>

namespace Quorvelant::Dao
{
ViewTabTable::ViewTabTable(RepositoryContext context, std::shared_ptr<Rdbms::IStatement> statement)
    : RepositoryTable(std::move(context), std::move(statement), "ViewTabTable")
{
}

RowSet<ViewTabTableRow> ViewTabTable::GetByObjKey(std::int32_t objKey)
{
    return GetWhere(L"WHERE vt_obj_key = ", objKey);
}

RowSet<ViewTabTableRow> ViewTabTable::GetWhere(const wchar_t* condition, std::int32_t key)
{
    StatementText sql(GetTablePrefix(), GetStatementTerminator());
    sql << L"SELECT " << Columns{GetSelectColumnList<ViewTabTableRow>()} << L"\n"
        << L"FROM " << Table{L"qv_view_tab"} << L"\n"
        << condition << key;
    return RunQuery<ViewTabTableRow>(GetSharedStatement(), sql.Finish());
}
} // namespace Quorvelant::Dao
