/*
 * Binds the ten result columns in the order both UNION branches select them. The names come from
 * the load branch, so for a retro copy table lt_connect_key holds rt_source_connect_key and
 * lt_script_key holds 0.
 */
#include "DaoLib/lineage/LandingTableConnectionInfoJoinRow.h"

namespace Quorvelant::Dao
{
std::vector<Rdbms::ColumnBinding> LandingTableConnectionInfoJoinRow::GetColumnBindings()
{
    return {
        {L"lt_connect_key", &lt_connect_key, 1, 0},
        {L"lt_type", &lt_type, 1, 0},
        {L"lt_file_path", &lt_file_path, 1024, 0},
        {L"lt_file_name", &lt_file_name, 256, 0},
        {L"lt_script_key", &lt_script_key, 1, 0},
        {L"lt_source_schema", &lt_source_schema, 64, 0},
        {L"dc_type", &dc_type, 1, 0},
        {L"dc_database_id", &dc_database_id, 1024, 0},
        {L"dc_odbc_source", &dc_odbc_source, 64, 0},
        {L"dc_name", &dc_name, 64, 0},
    };
}
} // namespace Quorvelant::Dao
