/*
 * Lists each column of qv_olap_cube_act with its name, the member it is read into, a length and a
 * zero, in the same order as the header's YVD_COLUMNS list.
 */
#include "DaoLib/olap/OlapCubeActTableRow.h"

namespace Quorvelant::Dao
{
// Builds a fresh vector on each call. The entries hold the addresses of this object's members, so
// they belong to this row and not to a copy, and they are usable only while this row exists.
std::vector<Rdbms::ColumnBinding> OlapCubeActTableRow::GetColumnBindings()
{
    // The lengths repeat the header's third COLUMN value: 4000 for long text; 24 for the target
    // type, act type, invokation and report format; and 1 for single-character flags and for every
    // Long column. A column added to the header needs a matching entry here, or it has no binding.
    return {
        {L"oca_obj_key", &oca_obj_key, 1, 0},
        {L"oca_mgp_key", &oca_mgp_key, 1, 0},
        {L"oca_act_key", &oca_act_key, 1, 0},
        {L"oca_name", &oca_name, 4000, 0},
        {L"oca_description", &oca_description, 4000, 0},
        {L"oca_type_ind", &oca_type_ind, 1, 0},
        {L"oca_target_type", &oca_target_type, 24, 0},
        {L"oca_target_object", &oca_target_object, 4000, 0},
        {L"oca_target_dim_key", &oca_target_dim_key, 1, 0},
        {L"oca_target_hie_key", &oca_target_hie_key, 1, 0},
        {L"oca_target_level_key", &oca_target_level_key, 1, 0},
        {L"oca_target_att_key", &oca_target_att_key, 1, 0},
        {L"oca_condition", &oca_condition, 4000, 0},
        {L"oca_act_type", &oca_act_type, 24, 0},
        {L"oca_act_expression", &oca_act_expression, 4000, 0},
        {L"oca_invokation", &oca_invokation, 24, 0},
        {L"oca_application", &oca_application, 4000, 0},
        {L"oca_caption", &oca_caption, 4000, 0},
        {L"oca_caption_mdx_ind", &oca_caption_mdx_ind, 1, 0},
        {L"oca_default_ind", &oca_default_ind, 1, 0},
        {L"oca_max_rows", &oca_max_rows, 1, 0},
        {L"oca_server_name", &oca_server_name, 4000, 0},
        {L"oca_report_path", &oca_report_path, 4000, 0},
        {L"oca_report_format", &oca_report_format, 24, 0},
        {L"oca_attributes", &oca_attributes, 4000, 0},
        {L"oca_gen_spec", &oca_gen_spec, 4000, 0},
        {L"oca_order", &oca_order, 1, 0},
        {L"oca_doc_1", &oca_doc_1, 4000, 0},
        {L"oca_doc_2", &oca_doc_2, 4000, 0},
        {L"oca_doc_3", &oca_doc_3, 4000, 0},
        {L"oca_doc_4", &oca_doc_4, 4000, 0},
        {L"oca_doc_5", &oca_doc_5, 4000, 0},
        {L"oca_doc_6", &oca_doc_6, 4000, 0},
        {L"oca_doc_7", &oca_doc_7, 4000, 0},
        {L"oca_doc_8", &oca_doc_8, 4000, 0},
        {L"oca_doc_9", &oca_doc_9, 4000, 0},
        {L"oca_doc_10", &oca_doc_10, 4000, 0},
        {L"oca_doc_11", &oca_doc_11, 4000, 0},
        {L"oca_doc_12", &oca_doc_12, 4000, 0},
        {L"oca_doc_13", &oca_doc_13, 4000, 0},
        {L"oca_doc_14", &oca_doc_14, 4000, 0},
        {L"oca_doc_15", &oca_doc_15, 4000, 0},
        {L"oca_doc_16", &oca_doc_16, 4000, 0},
    };
}
} // namespace Quorvelant::Dao
