/*
 * Lists the binding for each of the 37 qv_olap_dim_att fields as column name, member address and
 * size.
 */
#include "DaoLib/olap/OlapDimAttTableRow.h"

namespace Quorvelant::Dao
{
// A new vector is built on each call, and it holds addresses of this row's members, so it is
// usable only while the row object lives.
std::vector<Rdbms::ColumnBinding> OlapDimAttTableRow::GetColumnBindings()
{
    // Entries follow the header's YVD_COLUMNS order, each with the size given there: 1 for every
    // Long and for the one-character _ind Text columns, otherwise 24, 64 or 4000.
    return {
        {L"oda_att_key", &oda_att_key, 1, 0},
        {L"oda_obj_key", &oda_obj_key, 1, 0},
        {L"oda_att_name", &oda_att_name, 64, 0},
        {L"oda_as_att_name", &oda_as_att_name, 4000, 0},
        {L"oda_description", &oda_description, 4000, 0},
        {L"oda_hie_display_folder", &oda_hie_display_folder, 4000, 0},
        {L"oda_hie_enabled_ind", &oda_hie_enabled_ind, 1, 0},
        {L"oda_hie_optimized", &oda_hie_optimized, 24, 0},
        {L"oda_hie_ordered_ind", &oda_hie_ordered_ind, 1, 0},
        {L"oda_hie_visible_ind", &oda_hie_visible_ind, 1, 0},
        {L"oda_rollup_col_key", &oda_rollup_col_key, 1, 0},
        {L"oda_rollup_prop_col_key", &oda_rollup_prop_col_key, 1, 0},
        {L"oda_default_member", &oda_default_member, 4000, 0},
        {L"oda_dis_bucket_count", &oda_dis_bucket_count, 1, 0},
        {L"oda_dis_method", &oda_dis_method, 24, 0},
        {L"oda_estimated_count", &oda_estimated_count, 1, 0},
        {L"oda_grouping", &oda_grouping, 24, 0},
        {L"oda_instance", &oda_instance, 24, 0},
        {L"oda_aggredatable_ind", &oda_aggredatable_ind, 1, 0},
        {L"oda_name_column_key", &oda_name_column_key, 1, 0},
        {L"oda_key_column_key", &oda_key_column_key, 1, 0},
        {L"oda_names_unique_ind", &oda_names_unique_ind, 1, 0},
        {L"oda_with_data", &oda_with_data, 24, 0},
        {L"oda_with_data_caption", &oda_with_data_caption, 4000, 0},
        {L"oda_naming_template", &oda_naming_template, 4000, 0},
        {L"oda_order_by", &oda_order_by, 24, 0},
        {L"oda_order_by_att_key", &oda_order_by_att_key, 1, 0},
        {L"oda_root_member_if", &oda_root_member_if, 64, 0},
        {L"oda_skip_level_col_key", &oda_skip_level_col_key, 1, 0},
        {L"oda_type", &oda_type, 4000, 0},
        {L"oda_unary_col_key", &oda_unary_col_key, 1, 0},
        {L"oda_usage", &oda_usage, 24, 0},
        {L"oda_usage_col_key", &oda_usage_col_key, 1, 0},
        {L"oda_order", &oda_order, 1, 0},
        {L"oda_attributes", &oda_attributes, 4000, 0},
        {L"oda_gen_spec", &oda_gen_spec, 4000, 0},
        {L"oda_value_column_key", &oda_value_column_key, 1, 0},
    };
}
} // namespace Quorvelant::Dao
