/*
 * Lists the bindings of a qv_cube_db row: column name, field and width.
 */
#include "DaoLib/olap/CubeDbTableRow.h"

namespace Quorvelant::Dao
{
std::vector<Rdbms::ColumnBinding> CubeDbTableRow::GetColumnBindings()
{
    // Same order and widths as the YVD_COLUMNS list in CubeDbTableRow.h. The key and both
    // timestamps take width 1, cdb_status is a one-character text, and the other texts take 4000.
    return {
        {L"cdb_db_key", &cdb_db_key, 1, 0},
        {L"cdb_db_name", &cdb_db_name, 4000, 0},
        {L"cdb_description", &cdb_description, 4000, 0},
        {L"cdb_created", &cdb_created, 1, 0},
        {L"cdb_updated", &cdb_updated, 1, 0},
        {L"cdb_status", &cdb_status, 1, 0},
        {L"cdb_attributes", &cdb_attributes, 4000, 0},
        {L"cdb_gen_spec", &cdb_gen_spec, 4000, 0},
        {L"cdb_doc_1", &cdb_doc_1, 4000, 0},
        {L"cdb_doc_2", &cdb_doc_2, 4000, 0},
        {L"cdb_doc_3", &cdb_doc_3, 4000, 0},
        {L"cdb_doc_4", &cdb_doc_4, 4000, 0},
        {L"cdb_doc_5", &cdb_doc_5, 4000, 0},
        {L"cdb_doc_6", &cdb_doc_6, 4000, 0},
        {L"cdb_doc_7", &cdb_doc_7, 4000, 0},
        {L"cdb_doc_8", &cdb_doc_8, 4000, 0},
    };
}
} // namespace Quorvelant::Dao
