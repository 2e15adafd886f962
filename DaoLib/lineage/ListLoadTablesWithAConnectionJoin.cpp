/*
 * Reads one load table together with its qv_dbc_connect connection, selecting the columns that
 * ListLoadTablesWithAConnectionJoinRow binds.
 */
#include "DaoLib/lineage/ListLoadTablesWithAConnectionJoin.h"

#include "DaoLib/core/StatementText.h"
#include "DaoLib/core/TableStatements.h"

#include <stdexcept>

namespace Quorvelant::Dao
{
ListLoadTablesWithAConnectionJoin::ListLoadTablesWithAConnectionJoin(RepositoryContext context,
                                                                     std::shared_ptr<Rdbms::IStatement> statement)
    : RepositoryTable(std::move(context), std::move(statement), "ListLoadTablesWithAConnectionJoin")
{
}

RowSet<ListLoadTablesWithAConnectionJoinRow> ListLoadTablesWithAConnectionJoin::Get(std::int32_t objKey)
{
    StatementText sql(GetTablePrefix(), GetStatementTerminator());
    // When the left join finds no connection, dc_type is NULL, so the dc_type test in WHERE drops
    // that load table too. Rows come back only for type 'D' tables that have a type 'D'
    // connection.
    sql << L"SELECT " << Columns{GetSelectColumnList<ListLoadTablesWithAConnectionJoinRow>()} << L" \n"
        << L"FROM " << Table{L"qv_load_tab"} << L"\n"
        << L"LEFT OUTER JOIN " << Table{L"qv_dbc_connect"} << L" ON lt_connect_key = dc_obj_key\n"
        << L"WHERE lt_obj_key = " << objKey << L"\n"
        << L"AND lt_type = 'D' AND dc_type = 'D'";
    return RunQuery<ListLoadTablesWithAConnectionJoinRow>(GetSharedStatement(), sql.Finish());
}
} // namespace Quorvelant::Dao
