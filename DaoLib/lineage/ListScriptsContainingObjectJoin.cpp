#include "DaoLib/lineage/ListScriptsContainingObjectJoin.h"

#include "DaoLib/core/LikePattern.h"
#include "DaoLib/core/StatementText.h"
#include "DaoLib/core/TableStatements.h"

#include <stdexcept>

namespace Quorvelant::Dao
{
ListScriptsContainingObjectJoin::ListScriptsContainingObjectJoin(std::pair<std::wstring, std::wstring> texts,
                                                                 std::shared_ptr<Rdbms::IStatement> statementIn)
    : tablePrefix(std::move(texts.first)), statementTerminator(std::move(texts.second)),
      statement(std::move(statementIn))
{
    if (!statement)
        throw std::invalid_argument("ListScriptsContainingObjectJoin needs a statement");
}

// The texts are literals inside their patterns: a quote, "%" or "_" in them is matched as itself.
RowSet<ListScriptsContainingObjectJoinRow>
ListScriptsContainingObjectJoin::Get(const std::wstring& text, const std::vector<std::wstring>& excludedTexts)
{
    StatementText sql(tablePrefix, statementTerminator);
    sql << L"SELECT DISTINCT " << Columns{GetSelectColumnList<ListScriptsContainingObjectJoinRow>()} << L" \n"
        << L"FROM " << Table{L"qv_obj_object"} << L" oo \n"
        << L"JOIN " << Table{L"qv_scr_line"} << L" sl  \n"
        << L"ON sl.sl_obj_key = oo.oo_obj_key \n"
        << L"JOIN " << Table{L"qv_scr_header"} << L" sh  \n"
        << L"ON sh.sh_obj_key = oo.oo_obj_key \n"
        << L"WHERE LOWER(sl_line) LIKE " << LikePattern{L"%", text, L"%", L"LOWER"};
    for (const std::wstring& excluded : excludedTexts)
        sql << L"\nAND LOWER(sl_line) NOT LIKE " << LikePattern{L"%", excluded, L"%", L"LOWER"};
    return RunQuery<ListScriptsContainingObjectJoinRow>(statement, sql.Finish());
}
} // namespace Quorvelant::Dao
