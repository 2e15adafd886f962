/*
 * Holds the column lists and the empty-value padding that the text tests splice into their
 * expected INSERT statements, so every database case is compared against the same spelling.
 */
#pragma once

#include <string>

// The column lists that the inserts into the source-mapping tables write, and the empty texts between values.

// qv_source_mapping_tab after its key.
inline const std::wstring HeaderInsertColumns =
    L"smt_parent_obj_key, smt_table_name, smt_short_name, smt_description, smt_build_key, smt_update_key, "
    L"smt_gen_spec, smt_where, smt_attributes, smt_doc_1, smt_doc_2, smt_doc_3, smt_doc_4, smt_doc_5, smt_doc_6, "
    L"smt_doc_7, smt_doc_8, smt_doc_9, smt_doc_10, smt_doc_11, smt_doc_12, smt_doc_13, smt_doc_14, smt_doc_15, "
    L"smt_doc_16";
// Starts with the mapping key; the last two columns receive template look-ups, not texts.
inline const std::wstring AttColumns =
    L"sma_source_mapping_key, sma_gen_spec_extend_1, sma_gen_spec_extend_2, sma_where_extend_1, sma_where_extend_2, "
    L"sma_build_parameter, sma_autoadd_1, sma_autoadd_2, sma_autoadd_3, sma_autoadd_4, sma_autoadd_5, "
    L"sma_autoadd_proc, sma_update_template_key, sma_custom_template_key";
inline const std::wstring XatColumns =
    L"smx_source_mapping_key, smx_custom_gen_spec, smx_custom_gen_spec_extend_1, smx_custom_gen_spec_extend_2, "
    L"smx_custom_where, smx_custom_where_extend_1, smx_custom_where_extend_2";
// qv_source_mapping_col after its two keys.
inline const std::wstring ColumnTextColumns =
    L"smc_src_table, smc_src_column, smc_transform_type, smc_transform_model, smc_transform_code, smc_join_flag, "
    L"smc_src_strategy, smc_pre_join_source, smc_attributes, smc_doc_1, smc_doc_2, smc_doc_3, smc_doc_4, "
    L"smc_doc_5, smc_doc_6, smc_doc_7, smc_doc_8, smc_doc_9, smc_doc_10, smc_doc_11, smc_doc_12, smc_doc_13, "
    L"smc_doc_14, smc_doc_15, smc_doc_16";

// ", ''" count times.
inline std::wstring Empties(int count)
{
    // Each ", ''" starts with a comma so it can follow a previous value; Empties(3) gives ", '',
    // '', ''", and a count of zero or less gives an empty string.
    std::wstring texts;
    for (int i = 0; i < count; ++i)
        texts += L", ''";
    return texts;
}
