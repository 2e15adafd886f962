/*
 * Finds the source connection of a landing table, which may be a load table in qv_load_tab or a
 * retro copy table in qv_retro_tab, each joined to its qv_dbc_connect row. The two helpers write
 * the SELECT, FROM and join condition of each branch. Each query method appends its own filter to
 * the first branch, then a UNION, then the same filter to the second branch.
 */
#include "DaoLib/lineage/LandingTableConnectionInfoJoin.h"

#include "DaoLib/core/StatementText.h"
#include "DaoLib/core/TableStatements.h"

#include <stdexcept>

namespace Quorvelant::Dao
{
namespace
{
// Ends on the join condition with no trailing filter, so callers must continue with AND.
void WriteLoadBranch(StatementText& sql)
{
    sql << L"SELECT lt_connect_key, lt_type, lt_file_path, lt_file_name, lt_script_key, lt_source_schema, dc_type, "
           L"dc_database_id, dc_odbc_source, dc_name\n"
        << L"FROM " << Table{L"qv_load_tab"} << L", " << Table{L"qv_dbc_connect"} << L"\n"
        << L"WHERE dc_obj_key = lt_connect_key\n";
}

// A retro copy table has no load type, file or script.
void WriteRetroBranch(StatementText& sql)
{
    // The placeholders keep ten columns in the load branch's order, because UNION pairs columns by
    // position. The result takes its column names from the load branch.
    sql << L"SELECT rt_source_connect_key, CAST(NULL AS CHAR), CAST(NULL AS CHAR), CAST(NULL AS CHAR), 0, "
           L"rt_source_schema, dc_type, dc_database_id, dc_odbc_source, dc_name\n"
        << L"FROM " << Table{L"qv_retro_tab"} << L", " << Table{L"qv_dbc_connect"} << L"\n"
        << L"WHERE dc_obj_key = rt_source_connect_key\n";
}
} // namespace

LandingTableConnectionInfoJoin::LandingTableConnectionInfoJoin(RepositoryContext context,
                                                               std::shared_ptr<Rdbms::IStatement> statement)
    : RepositoryTable(std::move(context), std::move(statement), "LandingTableConnectionInfoJoin")
{
}

RowSet<LandingTableConnectionInfoJoinRow> LandingTableConnectionInfoJoin::GetByObjKey(std::int32_t objKey)
{
    StatementText sql(GetTablePrefix(), GetStatementTerminator());
    WriteLoadBranch(sql);
    // Plain UNION, not UNION ALL, so a row returned identically by both branches appears only
    // once.
    sql << L"AND lt_obj_key = " << objKey << L"\n" << L"UNION\n";
    WriteRetroBranch(sql);
    sql << L"AND rt_obj_key = " << objKey;
    return RunQuery<LandingTableConnectionInfoJoinRow>(GetSharedStatement(), sql.Finish());
}

RowSet<LandingTableConnectionInfoJoinRow> LandingTableConnectionInfoJoin::GetByTableName(const std::wstring& tableName)
{
    StatementText sql(GetTablePrefix(), GetStatementTerminator());
    WriteLoadBranch(sql);
    // LOWER on both sides makes the table name match case-insensitive.
    sql << L"AND LOWER(lt_table_name) = LOWER(" << Literal{tableName} << L")\n" << L"UNION\n";
    WriteRetroBranch(sql);
    sql << L"AND LOWER(rt_table_name) = LOWER(" << Literal{tableName} << L")\n";
    return RunQuery<LandingTableConnectionInfoJoinRow>(GetSharedStatement(), sql.Finish());
}
} // namespace Quorvelant::Dao
