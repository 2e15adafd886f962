/*
 * Binds each field of a live source-mapping column row to its column name, in the same order and
 * with the same sizes as the header's column list.
 */
#include "DaoLib/sourcemapping/SourceMappingColTableRow.h"

namespace Quorvelant::Dao
{
// Each entry gives the column name, the address of the field bound to it and the size from the
// header's list: 1 for Long keys, the text length for Text columns. A column added to the header
// needs an entry here too, in the same place.
std::vector<Rdbms::ColumnBinding> SourceMappingColTableRow::GetColumnBindings()
{
    return {
        {L"smc_source_mapping_key", &smc_source_mapping_key, 1, 0},
        {L"smc_parent_col_key", &smc_parent_col_key, 1, 0},
        {L"smc_src_table", &smc_src_table, 64, 0},
        {L"smc_src_column", &smc_src_column, 64, 0},
        {L"smc_transform_type", &smc_transform_type, 1, 0},
        {L"smc_transform_model", &smc_transform_model, 4000, 0},
        {L"smc_transform_code", &smc_transform_code, 4000, 0},
        {L"smc_join_flag", &smc_join_flag, 1, 0},
        {L"smc_src_strategy", &smc_src_strategy, 4000, 0},
        {L"smc_pre_join_source", &smc_pre_join_source, 64, 0},
        {L"smc_attributes", &smc_attributes, 4000, 0},
        {L"smc_doc_1", &smc_doc_1, 4000, 0},
        {L"smc_doc_2", &smc_doc_2, 4000, 0},
        {L"smc_doc_3", &smc_doc_3, 4000, 0},
        {L"smc_doc_4", &smc_doc_4, 4000, 0},
        {L"smc_doc_5", &smc_doc_5, 4000, 0},
        {L"smc_doc_6", &smc_doc_6, 4000, 0},
        {L"smc_doc_7", &smc_doc_7, 4000, 0},
        {L"smc_doc_8", &smc_doc_8, 4000, 0},
        {L"smc_doc_9", &smc_doc_9, 4000, 0},
        {L"smc_doc_10", &smc_doc_10, 4000, 0},
        {L"smc_doc_11", &smc_doc_11, 4000, 0},
        {L"smc_doc_12", &smc_doc_12, 4000, 0},
        {L"smc_doc_13", &smc_doc_13, 4000, 0},
        {L"smc_doc_14", &smc_doc_14, 4000, 0},
        {L"smc_doc_15", &smc_doc_15, 4000, 0},
        {L"smc_doc_16", &smc_doc_16, 4000, 0},
    };
}
} // namespace Quorvelant::Dao
