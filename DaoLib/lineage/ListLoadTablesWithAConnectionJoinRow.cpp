/*
 * Lists the thirty column bindings of a load table joined with its connection. Each entry gives
 * the column name, the member that receives it, a length and a trailing 0. Text members get their
 * column length, for example 22 for lt_short_name and 4000 for the clause and statement text;
 * numeric members get 1.
 */
#include "DaoLib/lineage/ListLoadTablesWithAConnectionJoinRow.h"

namespace Quorvelant::Dao
{
std::vector<Rdbms::ColumnBinding> ListLoadTablesWithAConnectionJoinRow::GetColumnBindings()
{
    // dc_obj_key sits between the load table columns and the connection columns. It fills
    // lt_connect_key a second time, with the value that the join condition makes equal.
    return {
        {L"lt_obj_key", &lt_obj_key, 1, 0},
        {L"lt_table_name", &lt_table_name, 64, 0},
        {L"lt_short_name", &lt_short_name, 22, 0},
        {L"lt_schema", &lt_schema, 64, 0},
        {L"lt_description", &lt_description, 4000, 0},
        {L"lt_tablespace", &lt_tablespace, 64, 0},
        {L"lt_type", &lt_type, 1, 0},
        {L"lt_connect_key", &lt_connect_key, 1, 0},
        {L"lt_script_key", &lt_script_key, 1, 0},
        {L"lt_source_schema", &lt_source_schema, 64, 0},
        {L"lt_source_table", &lt_source_table, 4000, 0},
        {L"lt_source_columns", &lt_source_columns, 4000, 0},
        {L"lt_from_table", &lt_from_table, 4000, 0},
        {L"lt_view_table", &lt_view_table, 4000, 0},
        {L"lt_view_columns", &lt_view_columns, 4000, 0},
        {L"lt_where_clause", &lt_where_clause, 4000, 0},
        {L"lt_view_name", &lt_view_name, 64, 0},
        {L"lt_view_where", &lt_view_where, 4000, 0},
        {L"lt_load_statement", &lt_load_statement, 4000, 0},
        {L"dc_obj_key", &lt_connect_key, 1, 0},
        {L"dc_name", &dc_name, 64, 0},
        {L"dc_type", &dc_type, 1, 0},
        {L"dc_method", &dc_method, 64, 0},
        {L"dc_host_id", &dc_host_id, 64, 0},
        {L"dc_dblink_id", &dc_dblink_id, 1024, 0},
        {L"dc_database_id", &dc_database_id, 1024, 0},
        {L"dc_odbc_source", &dc_odbc_source, 64, 0},
        {L"dc_attributes", &dc_attributes, 4000, 0},
        {L"dc_wizard_set_key", &dc_wizard_set_key, 1, 0},
        {L"dc_db_type_ind", &dc_db_type_ind, 1, 0},
    };
}
} // namespace Quorvelant::Dao
