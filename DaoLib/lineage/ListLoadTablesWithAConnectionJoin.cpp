#include "DaoLib/lineage/ListLoadTablesWithAConnectionJoin.h"

#include "DaoLib/core/StatementText.h"
#include "DaoLib/core/TableStatements.h"

#include <stdexcept>

namespace Quorvelant::Dao
{
ListLoadTablesWithAConnectionJoin::ListLoadTablesWithAConnectionJoin(std::pair<std::wstring, std::wstring> texts,
                                                                     std::shared_ptr<Rdbms::IStatement> statementIn)
    : tablePrefix(std::move(texts.first)), statementTerminator(std::move(texts.second)),
      statement(std::move(statementIn))
{
    if (!statement)
        throw std::invalid_argument("ListLoadTablesWithAConnectionJoin needs a statement");
}

RowSet<ListLoadTablesWithAConnectionJoinRow> ListLoadTablesWithAConnectionJoin::Get(std::int32_t objKey)
{
    StatementText sql(tablePrefix, statementTerminator);
    sql << L"SELECT " << Columns{GetSelectColumnList<ListLoadTablesWithAConnectionJoinRow>()} << L" \n"
        << L"FROM " << Table{L"qv_load_tab"} << L"\n"
        << L"LEFT OUTER JOIN " << Table{L"qv_dbc_connect"} << L" ON lt_connect_key = dc_obj_key\n"
        << L"WHERE lt_obj_key = " << objKey << L"\n"
        << L"AND lt_type = 'D' AND dc_type = 'D'";
    return RunQuery<ListLoadTablesWithAConnectionJoinRow>(statement, sql.Finish());
}
} // namespace Quorvelant::Dao
