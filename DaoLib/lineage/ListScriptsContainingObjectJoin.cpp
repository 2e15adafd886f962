/*
 * Lists the scripts with at least one line containing a text, ignoring letter case, leaving out
 * lines that contain any of the excluded texts.
 */
#include "DaoLib/lineage/ListScriptsContainingObjectJoin.h"

#include "DaoLib/core/StatementText.h"
#include "DaoLib/core/TableStatements.h"

#include <stdexcept>

namespace Quorvelant::Dao
{
ListScriptsContainingObjectJoin::ListScriptsContainingObjectJoin(RepositoryContext context,
                                                                 std::shared_ptr<Rdbms::IStatement> statement)
    : RepositoryTable(std::move(context), std::move(statement), "ListScriptsContainingObjectJoin")
{
}

// The patterns are the caller's, wildcards and all; only their quotes are doubled.
RowSet<ListScriptsContainingObjectJoinRow>
ListScriptsContainingObjectJoin::Get(const std::wstring& pattern, const std::vector<std::wstring>& excludedPatterns)
{
    StatementText sql(GetTablePrefix(), GetStatementTerminator());
    // DISTINCT folds several matching lines of one script into one row; pattern L"cust" becomes
    // '%cust%'.
    sql << L"SELECT DISTINCT " << Columns{GetSelectColumnList<ListScriptsContainingObjectJoinRow>()} << L" \n"
        << L"FROM " << Table{L"qv_obj_object"} << L" oo \n"
        << L"JOIN " << Table{L"qv_scr_line"} << L" sl  \n"
        << L"ON sl.sl_obj_key = oo.oo_obj_key \n"
        << L"JOIN " << Table{L"qv_scr_header"} << L" sh  \n"
        << L"ON sh.sh_obj_key = oo.oo_obj_key \n"
        << L"WHERE LOWER(sl_line) LIKE LOWER(" << Literal{L"%" + pattern + L"%"} << L")";
    // Each excluded text adds an AND NOT LIKE on the same line row, so a script stays if any one
    // line matches and avoids them all; an empty excluded text becomes '%%', which no non-NULL
    // line escapes.
    for (const std::wstring& excluded : excludedPatterns)
        sql << L"\nAND LOWER(sl_line) NOT LIKE LOWER(" << Literal{L"%" + excluded + L"%"} << L")";
    return RunQuery<ListScriptsContainingObjectJoinRow>(GetSharedStatement(), sql.Finish());
}
} // namespace Quorvelant::Dao
