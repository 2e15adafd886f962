/*
 * Declares the full qv_stage_col row as a column list, each entry giving a name, a kind and a
 * size.
 */
#pragma once

#include "DaoLib/core/RowColumns.h"

namespace Quorvelant::Dao
{
// One row of qv_stage_col: a column of a stage table.
class StageColTableRow
{
public:
// The two keys lead, then the 47 values in the same order that StageColTable's ForEachValue writes
// them; a column added here must also be added there, or inserts and updates will not write it.
// Long columns have size 1, and Text sizes range from 1 for the flag columns to 4000 for the
// documents and transforms.
#define YVD_COLUMNS(COLUMN)                \
    COLUMN(sc_obj_key, Long, 1)            \
    COLUMN(sc_col_key, Long, 1)            \
    COLUMN(sc_col_name, Text, 64)          \
    COLUMN(sc_display_name, Text, 256)     \
    COLUMN(sc_data_type, Text, 256)        \
    COLUMN(sc_nulls_flag, Text, 1)         \
    COLUMN(sc_numeric_flag, Text, 1)       \
    COLUMN(sc_additive_flag, Text, 1)      \
    COLUMN(sc_attribute_flag, Text, 1)     \
    COLUMN(sc_format, Text, 64)            \
    COLUMN(sc_src_table, Text, 64)         \
    COLUMN(sc_src_column, Text, 64)        \
    COLUMN(sc_src_strategy, Text, 4000)    \
    COLUMN(sc_order, Long, 1)              \
    COLUMN(sc_key_type, Text, 1)           \
    COLUMN(sc_join_flag, Text, 1)          \
    COLUMN(sc_business_key_ind, Text, 1)   \
    COLUMN(sc_attributes, Text, 4000)      \
    COLUMN(sc_transform_type, Text, 1)     \
    COLUMN(sc_transform_model, Text, 4000) \
    COLUMN(sc_transform_code, Text, 4000)  \
    COLUMN(sc_doc_1, Text, 4000)           \
    COLUMN(sc_doc_2, Text, 4000)           \
    COLUMN(sc_doc_3, Text, 4000)           \
    COLUMN(sc_doc_4, Text, 4000)           \
    COLUMN(sc_doc_5, Text, 4000)           \
    COLUMN(sc_doc_6, Text, 4000)           \
    COLUMN(sc_doc_7, Text, 4000)           \
    COLUMN(sc_doc_8, Text, 4000)           \
    COLUMN(sc_doc_9, Text, 4000)           \
    COLUMN(sc_doc_10, Text, 4000)          \
    COLUMN(sc_doc_11, Text, 4000)          \
    COLUMN(sc_doc_12, Text, 4000)          \
    COLUMN(sc_doc_13, Text, 4000)          \
    COLUMN(sc_doc_14, Text, 4000)          \
    COLUMN(sc_doc_15, Text, 4000)          \
    COLUMN(sc_doc_16, Text, 4000)          \
    COLUMN(sc_primary_index_ind, Text, 1)  \
    COLUMN(sc_default_value, Text, 1024)   \
    COLUMN(sc_case_flag, Text, 1)          \
    COLUMN(sc_title, Text, 64)             \
    COLUMN(sc_compress_flag, Text, 1)      \
    COLUMN(sc_compress_value, Text, 4000)  \
    COLUMN(sc_comments, Text, 256)         \
    COLUMN(sc_col_type, Text, 64)          \
    COLUMN(sc_update_flag, Text, 1)        \
    COLUMN(sc_display_type, Text, 64)      \
    COLUMN(sc_pre_join_source, Text, 64)   \
    COLUMN(sc_ind_1, Text, 1)
    // The list is expanded through YVD_ROW_COLUMNS and then undefined, so each row class can
    // define its own YVD_COLUMNS.
    YVD_ROW_COLUMNS(YVD_COLUMNS);
#undef YVD_COLUMNS
};
} // namespace Quorvelant::Dao
