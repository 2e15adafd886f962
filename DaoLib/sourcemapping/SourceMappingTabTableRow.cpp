/*
 * Maps each column of a qv_source_mapping_tab header row to its member for the database layer, one
 * binding per column in the order the header's column list declares.
 */
#include "DaoLib/sourcemapping/SourceMappingTabTableRow.h"

namespace Quorvelant::Dao
{
std::vector<Rdbms::ColumnBinding> SourceMappingTabTableRow::GetColumnBindings()
{
    // The lengths repeat the sizes in the header's column list, 1 for each Long and the text limit
    // otherwise, so a column resized there must be changed here too; smt_where takes 12000, three
    // times the 4000 of the other long texts.
    return {
        {L"smt_source_mapping_key", &smt_source_mapping_key, 1, 0},
        {L"smt_parent_obj_key", &smt_parent_obj_key, 1, 0},
        {L"smt_table_name", &smt_table_name, 64, 0},
        {L"smt_short_name", &smt_short_name, 22, 0},
        {L"smt_description", &smt_description, 4000, 0},
        {L"smt_build_key", &smt_build_key, 1, 0},
        {L"smt_update_key", &smt_update_key, 1, 0},
        {L"smt_gen_spec", &smt_gen_spec, 4000, 0},
        {L"smt_where", &smt_where, 12000, 0},
        {L"smt_attributes", &smt_attributes, 4000, 0},
        {L"smt_doc_1", &smt_doc_1, 4000, 0},
        {L"smt_doc_2", &smt_doc_2, 4000, 0},
        {L"smt_doc_3", &smt_doc_3, 4000, 0},
        {L"smt_doc_4", &smt_doc_4, 4000, 0},
        {L"smt_doc_5", &smt_doc_5, 4000, 0},
        {L"smt_doc_6", &smt_doc_6, 4000, 0},
        {L"smt_doc_7", &smt_doc_7, 4000, 0},
        {L"smt_doc_8", &smt_doc_8, 4000, 0},
        {L"smt_doc_9", &smt_doc_9, 4000, 0},
        {L"smt_doc_10", &smt_doc_10, 4000, 0},
        {L"smt_doc_11", &smt_doc_11, 4000, 0},
        {L"smt_doc_12", &smt_doc_12, 4000, 0},
        {L"smt_doc_13", &smt_doc_13, 4000, 0},
        {L"smt_doc_14", &smt_doc_14, 4000, 0},
        {L"smt_doc_15", &smt_doc_15, 4000, 0},
        {L"smt_doc_16", &smt_doc_16, 4000, 0},
    };
}
} // namespace Quorvelant::Dao
