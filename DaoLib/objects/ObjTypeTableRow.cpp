/*
 * Maps each field of ObjTypeTableRow to its qv_obj_type column name and width, for binding query
 * results into the row.
 */
#include "DaoLib/objects/ObjTypeTableRow.h"

namespace Quorvelant::Dao
{
std::vector<Rdbms::ColumnBinding> ObjTypeTableRow::GetColumnBindings()
{
    // Order and widths follow the YVD_COLUMNS list in ObjTypeTableRow.h: Long columns take width 1
    // and text columns their declared length, e.g. ot_description 64, ot_pre_fix 12 and ot_options
    // 4000.
    return {
        {L"ot_type_key", &ot_type_key, 1, 0},
        {L"ot_short_code", &ot_short_code, 1, 0},
        {L"ot_description", &ot_description, 64, 0},
        {L"ot_class", &ot_class, 1, 0},
        {L"ot_pre_fix", &ot_pre_fix, 12, 0},
        {L"ot_post_fix", &ot_post_fix, 12, 0},
        {L"ot_tablespace", &ot_tablespace, 64, 0},
        {L"ot_index_tablespace", &ot_index_tablespace, 64, 0},
        {L"ot_like_obj", &ot_like_obj, 1, 0},
        {L"ot_sub_type", &ot_sub_type, 1, 0},
        {L"ot_position", &ot_position, 1, 0},
        {L"ot_end_user_visible", &ot_end_user_visible, 1, 0},
        {L"ot_flags", &ot_flags, 64, 0},
        {L"ot_index_options", &ot_index_options, 4000, 0},
        {L"ot_storage_otions", &ot_storage_otions, 4000, 0},
        {L"ot_options", &ot_options, 4000, 0},
    };
}
} // namespace Quorvelant::Dao
