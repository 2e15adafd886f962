/*
 * Finds the load columns whose source is a given table and column, together with the repository
 * object that bears that table's name, if one exists. A single query joins qv_load_col to its load
 * table and left-joins the object and its target, so the target's connection can decide which load
 * tables qualify.
 */
#include "DaoLib/lineage/ListLoadTablesLoadingFromDwJoin.h"

#include "DaoLib/core/StatementText.h"
#include "DaoLib/core/TableStatements.h"

#include <stdexcept>

namespace Quorvelant::Dao
{
ListLoadTablesLoadingFromDwJoin::ListLoadTablesLoadingFromDwJoin(RepositoryContext context,
                                                                 std::shared_ptr<Rdbms::IStatement> statement)
    : RepositoryTable(std::move(context), std::move(statement), "ListLoadTablesLoadingFromDwJoin")
{
}

RowSet<ListLoadTablesLoadingFromDwJoinRow> ListLoadTablesLoadingFromDwJoin::Get(const std::wstring& sourceTable,
                                                                                const std::wstring& sourceColumn,
                                                                                std::int32_t connectKey)
{
    StatementText sql(GetTablePrefix(), GetStatementTerminator());
    // The NOT IN drops load columns whose own table is an object named sourceTable. COALESCE
    // chooses the connection: when an object target matched, its dt_connect_key must equal
    // lt_connect_key. When none matched, the value is NULL and connectKey is used instead; for
    // example, with connectKey 7 only load tables on connection 7 remain.
    sql << L"SELECT DISTINCT " << Columns{GetSelectColumnList<ListLoadTablesLoadingFromDwJoinRow>()} << L" \n"
        << L"FROM " << Table{L"qv_load_col"} << L"\n"
        << L"JOIN " << Table{L"qv_load_tab"} << L" ON lc_obj_key = lt_obj_key\n"
        << L"LEFT JOIN " << Table{L"qv_obj_object"} << L" ON UPPER(oo_name) = UPPER(lc_src_table)\n"
        << L"LEFT JOIN " << Table{L"qv_dbc_target"} << L" ON dt_target_key = oo_target_key\n"
        << L"WHERE UPPER(lc_src_table) = UPPER(" << Literal{sourceTable} << L")\n"
        << L"AND UPPER(lc_src_column) = UPPER(" << Literal{sourceColumn} << L")\n"
        << L"AND lc_obj_key NOT IN (\n"
        << L"       SELECT oo_obj_key\n"
        << L"       FROM " << Table{L"qv_obj_object"} << L"\n"
        << L"       WHERE UPPER(oo_name) = UPPER(" << Literal{sourceTable} << L")\n"
        << L")\n"
        << L"AND COALESCE(dt_connect_key, " << connectKey << L") = lt_connect_key\n";
    return RunQuery<ListLoadTablesLoadingFromDwJoinRow>(GetSharedStatement(), sql.Finish());
}
} // namespace Quorvelant::Dao
