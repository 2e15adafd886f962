#include "DaoLib/lineage/GetScriptLineContainingObjectJoin.h"

#include "DaoLib/core/StatementText.h"
#include "DaoLib/core/TableStatements.h"

#include <stdexcept>

namespace Quorvelant::Dao
{
GetScriptLineContainingObjectJoin::GetScriptLineContainingObjectJoin(std::pair<std::wstring, std::wstring> texts,
                                                                     std::shared_ptr<Rdbms::IStatement> statementIn)
    : tablePrefix(std::move(texts.first)), statementTerminator(std::move(texts.second)),
      statement(std::move(statementIn))
{
    if (!statement)
        throw std::invalid_argument("GetScriptLineContainingObjectJoin needs a statement");
}

RowSet<GetScriptLineContainingObjectJoinRow> GetScriptLineContainingObjectJoin::Get(const std::wstring& pattern,
                                                                                    std::int32_t scriptKey)
{
    StatementText sql(tablePrefix, statementTerminator);
    sql << L"SELECT " << Columns{GetSelectColumnList<GetScriptLineContainingObjectJoinRow>()} << L" \n"
        << L"FROM " << Table{L"qv_scr_line"} << L" \n"
        << L"WHERE sl_obj_key = " << scriptKey << L" AND LOWER(sl_line) LIKE LOWER(" << Literal{L"%" + pattern + L"%"}
        << L") ORDER BY sl_line_no";
    return RunQuery<GetScriptLineContainingObjectJoinRow>(statement, sql.Finish());
}
} // namespace Quorvelant::Dao
