/*
 * Declares the fields of one live qv_source_mapping_col row from a single column list, which the
 * binding code in the .cpp repeats name by name.
 */
#pragma once

#include "DaoLib/core/RowColumns.h"

namespace Quorvelant::Dao
{
// One column row of qv_source_mapping_col: where a column of the parent takes its data from in one mapping.
class SourceMappingColTableRow
{
public:
#define YVD_COLUMNS(COLUMN)                 \
    COLUMN(smc_source_mapping_key, Long, 1) \
    COLUMN(smc_parent_col_key, Long, 1)     \
    COLUMN(smc_src_table, Text, 64)         \
    COLUMN(smc_src_column, Text, 64)        \
    COLUMN(smc_transform_type, Text, 1)     \
    COLUMN(smc_transform_model, Text, 4000) \
    COLUMN(smc_transform_code, Text, 4000)  \
    COLUMN(smc_join_flag, Text, 1)          \
    COLUMN(smc_src_strategy, Text, 4000)    \
    COLUMN(smc_pre_join_source, Text, 64)   \
    COLUMN(smc_attributes, Text, 4000)      \
    COLUMN(smc_doc_1, Text, 4000)           \
    COLUMN(smc_doc_2, Text, 4000)           \
    COLUMN(smc_doc_3, Text, 4000)           \
    COLUMN(smc_doc_4, Text, 4000)           \
    COLUMN(smc_doc_5, Text, 4000)           \
    COLUMN(smc_doc_6, Text, 4000)           \
    COLUMN(smc_doc_7, Text, 4000)           \
    COLUMN(smc_doc_8, Text, 4000)           \
    COLUMN(smc_doc_9, Text, 4000)           \
    COLUMN(smc_doc_10, Text, 4000)          \
    COLUMN(smc_doc_11, Text, 4000)          \
    COLUMN(smc_doc_12, Text, 4000)          \
    COLUMN(smc_doc_13, Text, 4000)          \
    COLUMN(smc_doc_14, Text, 4000)          \
    COLUMN(smc_doc_15, Text, 4000)          \
    COLUMN(smc_doc_16, Text, 4000)
    // Expands the list into the row's fields; SourceMappingColVTableRow builds on these same
    // fields.
    YVD_ROW_COLUMNS(YVD_COLUMNS);
#undef YVD_COLUMNS
};
} // namespace Quorvelant::Dao
