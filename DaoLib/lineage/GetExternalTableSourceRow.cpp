/*
 * Binds the thirteen aliases that the load and retro queries of GetExternalTableSources select to
 * the row's members, each text with the width declared in the header, such as ext_name 4000 and
 * db_id 1024, and each Long one value.
 */
#include "DaoLib/lineage/GetExternalTableSourceRow.h"

namespace Quorvelant::Dao
{
std::vector<Rdbms::ColumnBinding> GetExternalTableSourceRow::GetColumnBindings()
{
    return {
        {L"ext_name", &ext_name, 4000, 0},
        {L"load_type", &load_type, 1, 0},
        {L"file_path", &file_path, 1024, 0},
        {L"file_name", &file_name, 256, 0},
        {L"source_schema", &source_schema, 64, 0},
        {L"script_key", &script_key, 1, 0},
        {L"script_name", &script_name, 64, 0},
        {L"con_type", &con_type, 1, 0},
        {L"db_id", &db_id, 1024, 0},
        {L"odbc_source", &odbc_source, 64, 0},
        {L"con_name", &con_name, 64, 0},
        {L"dblink_id", &dblink_id, 1024, 0},
        {L"derived_obj_key", &derived_obj_key, 1, 0},
    };
}
} // namespace Quorvelant::Dao
