/*
 * Binds all 41 qv_olap_mgp_mea fields as column name, member address and size, in the header's
 * order.
 */
#include "DaoLib/olap/OlapMgpMeaTableRow.h"

namespace Quorvelant::Dao
{
// A new vector is built on each call, and its pointers refer to this row's members, so use it only
// while the row exists.
std::vector<Rdbms::ColumnBinding> OlapMgpMeaTableRow::GetColumnBindings()
{
    // The three keys, omm_source_data_size and omm_order are Long with size 1, and omm_visible_ind
    // is one character. Source table and column are 64 wide, eight settings are 24, and the
    // remaining texts, including the sixteen omm_doc columns, are 4000.
    return {
        {L"omm_obj_key", &omm_obj_key, 1, 0},
        {L"omm_mgp_key", &omm_mgp_key, 1, 0},
        {L"omm_mea_key", &omm_mea_key, 1, 0},
        {L"omm_name", &omm_name, 4000, 0},
        {L"omm_description", &omm_description, 4000, 0},
        {L"omm_aggregate_function", &omm_aggregate_function, 24, 0},
        {L"omm_data_type", &omm_data_type, 24, 0},
        {L"omm_display_folder", &omm_display_folder, 4000, 0},
        {L"omm_display_format", &omm_display_format, 24, 0},
        {L"omm_mea_expression", &omm_mea_expression, 4000, 0},
        {L"omm_source_binding", &omm_source_binding, 24, 0},
        {L"omm_source_table", &omm_source_table, 64, 0},
        {L"omm_source_column", &omm_source_column, 64, 0},
        {L"omm_source_data_type", &omm_source_data_type, 24, 0},
        {L"omm_source_data_size", &omm_source_data_size, 1, 0},
        {L"omm_source_null", &omm_source_null, 24, 0},
        {L"omm_source_collation", &omm_source_collation, 4000, 0},
        {L"omm_source_format", &omm_source_format, 4000, 0},
        {L"omm_source_bad_xml", &omm_source_bad_xml, 24, 0},
        {L"omm_source_mime_type", &omm_source_mime_type, 4000, 0},
        {L"omm_source_trimming", &omm_source_trimming, 24, 0},
        {L"omm_visible_ind", &omm_visible_ind, 1, 0},
        {L"omm_attributes", &omm_attributes, 4000, 0},
        {L"omm_gen_spec", &omm_gen_spec, 4000, 0},
        {L"omm_order", &omm_order, 1, 0},
        {L"omm_doc_1", &omm_doc_1, 4000, 0},
        {L"omm_doc_2", &omm_doc_2, 4000, 0},
        {L"omm_doc_3", &omm_doc_3, 4000, 0},
        {L"omm_doc_4", &omm_doc_4, 4000, 0},
        {L"omm_doc_5", &omm_doc_5, 4000, 0},
        {L"omm_doc_6", &omm_doc_6, 4000, 0},
        {L"omm_doc_7", &omm_doc_7, 4000, 0},
        {L"omm_doc_8", &omm_doc_8, 4000, 0},
        {L"omm_doc_9", &omm_doc_9, 4000, 0},
        {L"omm_doc_10", &omm_doc_10, 4000, 0},
        {L"omm_doc_11", &omm_doc_11, 4000, 0},
        {L"omm_doc_12", &omm_doc_12, 4000, 0},
        {L"omm_doc_13", &omm_doc_13, 4000, 0},
        {L"omm_doc_14", &omm_doc_14, 4000, 0},
        {L"omm_doc_15", &omm_doc_15, 4000, 0},
        {L"omm_doc_16", &omm_doc_16, 4000, 0},
    };
}
} // namespace Quorvelant::Dao
