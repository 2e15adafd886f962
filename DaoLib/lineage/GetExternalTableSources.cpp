/*
 * Finds the source tables named in the column rows of a load table or a retro table whose
 * connection is neither the given connection nor that of any target, together with that
 * connection's details. Get picks a builder by object type; each builder returns text without a
 * terminator, and Get appends the terminator once before running it on the shared statement. Rows
 * bind into GetExternalTableSourceRow.
 */
#include "DaoLib/lineage/GetExternalTableSources.h"

#include "DaoLib/core/TableStatements.h"

#include <stdexcept>

namespace Quorvelant::Dao
{
GetExternalTableSources::GetExternalTableSources(RepositoryContext context,
                                                 std::shared_ptr<Rdbms::IStatement> statement)
    : RepositoryTable(std::move(context), std::move(statement), "GetExternalTableSources")
{
}

RowSet<GetExternalTableSourceRow> GetExternalTableSources::Get(std::int32_t objectKey, std::int32_t objectType,
                                                               std::int32_t connectKey)
{
    std::wstring text;
    // Type 8 takes the load query and 21 or 22 the retro query; any other type throws
    // std::logic_error before any SQL is built or run.
    if (objectType == 8)
        text = BuildLoadTableQuery(objectKey, connectKey);
    else if (objectType == 21 || objectType == 22)
        text = BuildRetroTableQuery(objectKey, connectKey);
    else
        throw std::logic_error("Invalid object type");
    return RunQuery<GetExternalTableSourceRow>(GetSharedStatement(), text + GetStatementTerminator());
}

// NOT EXISTS, not NOT IN: one target without a connection key would make NOT IN false for every table.
std::wstring GetExternalTableSources::BuildLoadTableQuery(std::int32_t objectKey, std::int32_t connectKey) const
{
    StatementText sql(GetTablePrefix(), NoTerminator);
    // The LEFT JOINs keep a load table without a connection or script; its connection columns and
    // script_name then come back NULL. DISTINCT folds the many columns naming one source table.
    sql << L"SELECT DISTINCT lc_src_table ext_name, lt_type load_type, lt_file_path file_path, lt_file_name "
           L"file_name, lt_source_schema source_schema, lt_script_key script_key, oo_name script_name, dc_type "
           L"con_type, dc_database_id db_id, dc_odbc_source odbc_source, dc_name con_name, dc_dblink_id dblink_id, "
           L"lc_obj_key derived_obj_key\nFROM "
        << Table{L"qv_load_tab"} << L"\nJOIN " << Table{L"qv_load_col"} << L" ON lc_obj_key = lt_obj_key\nLEFT JOIN "
        << Table{L"qv_dbc_connect"} << L" ON dc_obj_key = lt_connect_key\nLEFT JOIN " << Table{L"qv_obj_object"}
        << L" ON lt_script_key = oo_obj_key\nWHERE ";
    // An objectKey of 0 drops the key filter, so every load table is searched and the WHERE starts
    // directly at the source table test.
    if (objectKey != 0)
        sql << L"lc_obj_key = " << objectKey << L"\nAND ";
    sql << L"lc_src_table IS NOT NULL";
    if (GetRepositoryType() != DatabaseOracle)
        sql << L" AND lc_src_table <> ''";
    // Example: with connectKey 4, a load table on connection 4, or on a connection that some
    // target uses, is left out.
    sql << L"\nAND lt_connect_key <>" << connectKey << L"\nAND NOT EXISTS (SELECT 1 FROM " << Table{L"qv_dbc_target"}
        << L" WHERE dt_connect_key = lt_connect_key)";
    return sql.Finish();
}

std::wstring GetExternalTableSources::BuildRetroTableQuery(std::int32_t objectKey, std::int32_t connectKey) const
{
    StatementText sql(GetTablePrefix(), NoTerminator);
    // A retro table has no load type, file or script, so those columns are typed NULLs and
    // script_key is 0, keeping every alias the row binds.
    sql << L"SELECT DISTINCT rc_src_table ext_name, CAST(NULL AS CHAR) load_type, CAST(NULL AS CHAR) file_path, "
           L"CAST(NULL AS CHAR) file_name, rt_source_schema source_schema, 0 script_key, CAST(NULL AS CHAR) "
           L"script_name, dc_type con_type, dc_database_id db_id, dc_odbc_source odbc_source, dc_name con_name, "
           L"dc_dblink_id dblink_id, rc_obj_key derived_obj_key\nFROM "
        << Table{L"qv_retro_tab"} << L"\nJOIN " << Table{L"qv_retro_col"} << L" ON rc_obj_key = rt_obj_key\nLEFT JOIN "
        << Table{L"qv_dbc_connect"} << L" ON dc_obj_key = rt_source_connect_key\nWHERE ";
    // As in the load query, objectKey 0 searches every retro table.
    if (objectKey != 0)
        sql << L"rc_obj_key = " << objectKey << L"\nAND ";
    sql << L"rc_src_table IS NOT NULL";
    if (GetRepositoryType() != DatabaseOracle)
        sql << L" AND rc_src_table <> ''";
    // The retro table's source connection must differ from connectKey and belong to no target.
    sql << L"\nAND rt_source_connect_key <>" << connectKey << L"\nAND NOT EXISTS (SELECT 1 FROM "
        << Table{L"qv_dbc_target"} << L" WHERE dt_connect_key = rt_source_connect_key)";
    return sql.Finish();
}
} // namespace Quorvelant::Dao
