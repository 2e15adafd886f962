/*
 * Binds each qv_olap_cube_dim column by name to its member, with the header's length and in the
 * header's order. The length is 24 for the aggregation and the two name styles, 4000 for the
 * description and name, and 1 otherwise.
 */
#include "DaoLib/olap/OlapCubeDimTableRow.h"

namespace Quorvelant::Dao
{
std::vector<Rdbms::ColumnBinding> OlapCubeDimTableRow::GetColumnBindings()
{
    return {
        {L"ocd_obj_key", &ocd_obj_key, 1, 0},
        {L"ocd_dim_key", &ocd_dim_key, 1, 0},
        {L"ocd_cube_dim_key", &ocd_cube_dim_key, 1, 0},
        {L"ocd_aggregation", &ocd_aggregation, 24, 0},
        {L"ocd_description", &ocd_description, 4000, 0},
        {L"ocd_hie_name_style", &ocd_hie_name_style, 24, 0},
        {L"ocd_member_name_style", &ocd_member_name_style, 24, 0},
        {L"ocd_name", &ocd_name, 4000, 0},
        {L"ocd_visible_ind", &ocd_visible_ind, 1, 0},
        {L"ocd_process_dim_ind", &ocd_process_dim_ind, 1, 0},
        {L"ocd_order", &ocd_order, 1, 0},
    };
}
} // namespace Quorvelant::Dao
