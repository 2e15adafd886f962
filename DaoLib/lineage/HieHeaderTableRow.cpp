/*
 * Binds the seven qv_hie_header columns to this row's members by name.
 */
#include "DaoLib/lineage/HieHeaderTableRow.h"

namespace Quorvelant::Dao
{
std::vector<Rdbms::ColumnBinding> HieHeaderTableRow::GetColumnBindings()
{
    // Widths follow the header's YVD_COLUMNS list: 1 for the two Long keys, and 64 or 4000
    // characters for the texts.
    return {
        {L"hh_hie_key", &hh_hie_key, 1, 0},
        {L"hh_obj_key", &hh_obj_key, 1, 0},
        {L"hh_name", &hh_name, 64, 0},
        {L"hh_description", &hh_description, 4000, 0},
        {L"hh_maintained_ind", &hh_maintained_ind, 1, 0},
        {L"hh_table_schema", &hh_table_schema, 64, 0},
        {L"hh_table_name", &hh_table_name, 64, 0},
    };
}
} // namespace Quorvelant::Dao
