/*
 * Binds the 12 qv_olap_dim_hie fields as column name, member address and size, in header order.
 */
#include "DaoLib/olap/OlapDimHieTableRow.h"

namespace Quorvelant::Dao
{
std::vector<Rdbms::ColumnBinding> OlapDimHieTableRow::GetColumnBindings()
{
    // The Long columns and the one-character _ind flags use size 1, odh_hie_name is 64 wide, and
    // the other texts are 4000.
    return {
        {L"odh_hie_key", &odh_hie_key, 1, 0},
        {L"odh_obj_key", &odh_obj_key, 1, 0},
        {L"odh_src_hie_key", &odh_src_hie_key, 1, 0},
        {L"odh_hie_name", &odh_hie_name, 64, 0},
        {L"odh_as_hie_name", &odh_as_hie_name, 4000, 0},
        {L"odh_description", &odh_description, 4000, 0},
        {L"odh_all_name", &odh_all_name, 4000, 0},
        {L"odh_display_folder", &odh_display_folder, 4000, 0},
        {L"odh_dup_ind", &odh_dup_ind, 1, 0},
        {L"odh_keys_unique_ind", &odh_keys_unique_ind, 1, 0},
        {L"odh_names_unique_ind", &odh_names_unique_ind, 1, 0},
        {L"odh_order", &odh_order, 1, 0},
    };
}
} // namespace Quorvelant::Dao
