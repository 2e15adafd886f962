/*
 * Describes the columns of a qv_join_col row as a single COLUMN(name, kind, size) list and expands
 * it through YVD_ROW_COLUMNS. The filters and update in JoinColTable rely on several of these
 * columns: jc_obj_key, jc_col_key, jc_col_name, jc_order, jc_order_by, jc_transform_code and the
 * sum, count and group flags.
 */
#pragma once

#include "DaoLib/core/RowColumns.h"

namespace Quorvelant::Dao
{
// One row of qv_join_col: a column of a join table.
class JoinColTableRow
{
public:
// Every Long entry has size 1. Text entries have per-column sizes, matching the lengths used in
// the hand-written binding lists of the other row types: for example 64 for names and 4000 for
// long text. Entries appear in the row's column order.
#define YVD_COLUMNS(COLUMN)                \
    COLUMN(jc_obj_key, Long, 1)            \
    COLUMN(jc_col_key, Long, 1)            \
    COLUMN(jc_col_name, Text, 64)          \
    COLUMN(jc_display_name, Text, 256)     \
    COLUMN(jc_data_type, Text, 256)        \
    COLUMN(jc_nulls_flag, Text, 1)         \
    COLUMN(jc_numeric_flag, Text, 1)       \
    COLUMN(jc_additive_flag, Text, 1)      \
    COLUMN(jc_attribute_flag, Text, 1)     \
    COLUMN(jc_join_flag, Text, 1)          \
    COLUMN(jc_eul_flag, Text, 1)           \
    COLUMN(jc_format, Text, 64)            \
    COLUMN(jc_src_table, Text, 64)         \
    COLUMN(jc_src_column, Text, 64)        \
    COLUMN(jc_src_strategy, Text, 4000)    \
    COLUMN(jc_order, Long, 1)              \
    COLUMN(jc_col_type, Text, 64)          \
    COLUMN(jc_key_type, Text, 1)           \
    COLUMN(jc_default_value, Text, 1024)   \
    COLUMN(jc_business_key_ind, Text, 1)   \
    COLUMN(jc_artificial_key_ind, Text, 1) \
    COLUMN(jc_attributes, Text, 4000)      \
    COLUMN(jc_transform_type, Text, 1)     \
    COLUMN(jc_transform_model, Text, 4000) \
    COLUMN(jc_transform_code, Text, 4000)  \
    COLUMN(jc_doc_1, Text, 4000)           \
    COLUMN(jc_doc_2, Text, 4000)           \
    COLUMN(jc_doc_3, Text, 4000)           \
    COLUMN(jc_doc_4, Text, 4000)           \
    COLUMN(jc_doc_5, Text, 4000)           \
    COLUMN(jc_doc_6, Text, 4000)           \
    COLUMN(jc_doc_7, Text, 4000)           \
    COLUMN(jc_doc_8, Text, 4000)           \
    COLUMN(jc_doc_9, Text, 4000)           \
    COLUMN(jc_doc_10, Text, 4000)          \
    COLUMN(jc_doc_11, Text, 4000)          \
    COLUMN(jc_doc_12, Text, 4000)          \
    COLUMN(jc_doc_13, Text, 4000)          \
    COLUMN(jc_doc_14, Text, 4000)          \
    COLUMN(jc_doc_15, Text, 4000)          \
    COLUMN(jc_doc_16, Text, 4000)          \
    COLUMN(jc_sum_flag, Text, 1)           \
    COLUMN(jc_count_flag, Text, 1)         \
    COLUMN(jc_group_flag, Text, 1)         \
    COLUMN(jc_order_by, Long, 1)           \
    COLUMN(jc_primary_index_ind, Text, 1)  \
    COLUMN(jc_case_flag, Text, 1)          \
    COLUMN(jc_title, Text, 64)             \
    COLUMN(jc_compress_flag, Text, 1)      \
    COLUMN(jc_compress_value, Text, 4000)  \
    COLUMN(jc_comments, Text, 256)         \
    COLUMN(jc_update_flag, Text, 1)        \
    COLUMN(jc_display_type, Text, 64)      \
    COLUMN(jc_pre_join_source, Text, 64)   \
    COLUMN(jc_ind_1, Text, 1)
    // Expands the list. The #undef after it frees the YVD_COLUMNS name, which each row header
    // defines again for its own columns.
    YVD_ROW_COLUMNS(YVD_COLUMNS);
#undef YVD_COLUMNS
};
} // namespace Quorvelant::Dao
