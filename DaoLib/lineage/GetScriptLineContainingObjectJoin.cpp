/*
 * Finds the lines of one script whose text contains a pattern, ignoring case, in line-number
 * order; the select list is taken from the row type, and the text runs on the shared statement.
 */
#include "DaoLib/lineage/GetScriptLineContainingObjectJoin.h"

#include "DaoLib/core/StatementText.h"
#include "DaoLib/core/TableStatements.h"

#include <stdexcept>

namespace Quorvelant::Dao
{
GetScriptLineContainingObjectJoin::GetScriptLineContainingObjectJoin(RepositoryContext context,
                                                                     std::shared_ptr<Rdbms::IStatement> statement)
    : RepositoryTable(std::move(context), std::move(statement), "GetScriptLineContainingObjectJoin")
{
}

RowSet<GetScriptLineContainingObjectJoinRow> GetScriptLineContainingObjectJoin::Get(const std::wstring& pattern,
                                                                                    std::int32_t scriptKey)
{
    StatementText sql(GetTablePrefix(), GetStatementTerminator());
    // The pattern is wrapped in % on both sides and both sides are lowered: pattern "Sales"
    // matches the line "insert into dw.sales_fact" anywhere in the text.
    sql << L"SELECT " << Columns{GetSelectColumnList<GetScriptLineContainingObjectJoinRow>()} << L" \n"
        << L"FROM " << Table{L"qv_scr_line"} << L" \n"
        << L"WHERE sl_obj_key = " << scriptKey << L" AND LOWER(sl_line) LIKE LOWER(" << Literal{L"%" + pattern + L"%"}
        << L") ORDER BY sl_line_no";
    return RunQuery<GetScriptLineContainingObjectJoinRow>(GetSharedStatement(), sql.Finish());
}
} // namespace Quorvelant::Dao
