/*
 * Declares the fields of one qv_cube_dim row. They hold its key cd_dim_key and the link keys
 * cd_db_key, cd_src_key, cd_src_dim_key and cd_obj_key, then name, source table and column,
 * one-character indicator flags, storage and formula texts, three timestamps, status and sixteen
 * doc texts. cd_obj_key is the filter of every CubeDimTable read, and cd_src_dim_key is the column
 * SetSourceDimKeyByDimName fills.
 */
#pragma once

#include "DaoLib/core/RowColumns.h"

namespace Quorvelant::Dao
{
// One dimension of a cube, in qv_cube_dim.
class CubeDimTableRow
{
public:
// Entries are field name, kind and width. Long keys and the Timestamp columns take width 1, and
// each _ind column and cd_status is a one-character text. cd_order sits between cd_doc_8 and
// cd_doc_9, so the doc texts are not contiguous. New columns must go where the column order wants
// them, not just after the last doc.
#define YVD_COLUMNS(COLUMN)                     \
    COLUMN(cd_dim_key, Long, 1)                 \
    COLUMN(cd_db_key, Long, 1)                  \
    COLUMN(cd_src_key, Long, 1)                 \
    COLUMN(cd_src_dim_key, Long, 1)             \
    COLUMN(cd_obj_key, Long, 1)                 \
    COLUMN(cd_dim_name, Text, 4000)             \
    COLUMN(cd_key_column, Text, 64)             \
    COLUMN(cd_description, Text, 4000)          \
    COLUMN(cd_source_table, Text, 4000)         \
    COLUMN(cd_source_column, Text, 4000)        \
    COLUMN(cd_all_level_ind, Text, 1)           \
    COLUMN(cd_all_caption, Text, 4000)          \
    COLUMN(cd_type, Text, 4000)                 \
    COLUMN(cd_default_member, Text, 4000)       \
    COLUMN(cd_depends_on, Text, 4000)           \
    COLUMN(cd_changing_ind, Text, 1)            \
    COLUMN(cd_write_ind, Text, 1)               \
    COLUMN(cd_member_keys_unique_ind, Text, 1)  \
    COLUMN(cd_member_names_unique_ind, Text, 1) \
    COLUMN(cd_allow_dup_names_ind, Text, 1)     \
    COLUMN(cd_source_table_filter, Text, 4000)  \
    COLUMN(cd_storage_mode, Text, 4000)         \
    COLUMN(cd_real_time_update_ind, Text, 1)    \
    COLUMN(cd_virtual_ind, Text, 1)             \
    COLUMN(cd_all_member_formula, Text, 4000)   \
    COLUMN(cd_processed, Timestamp, 1)          \
    COLUMN(cd_created, Timestamp, 1)            \
    COLUMN(cd_updated, Timestamp, 1)            \
    COLUMN(cd_status, Text, 1)                  \
    COLUMN(cd_process_method, Text, 64)         \
    COLUMN(cd_attributes, Text, 4000)           \
    COLUMN(cd_gen_spec, Text, 4000)             \
    COLUMN(cd_doc_1, Text, 4000)                \
    COLUMN(cd_doc_2, Text, 4000)                \
    COLUMN(cd_doc_3, Text, 4000)                \
    COLUMN(cd_doc_4, Text, 4000)                \
    COLUMN(cd_doc_5, Text, 4000)                \
    COLUMN(cd_doc_6, Text, 4000)                \
    COLUMN(cd_doc_7, Text, 4000)                \
    COLUMN(cd_doc_8, Text, 4000)                \
    COLUMN(cd_order, Long, 1)                   \
    COLUMN(cd_doc_9, Text, 4000)                \
    COLUMN(cd_doc_10, Text, 4000)               \
    COLUMN(cd_doc_11, Text, 4000)               \
    COLUMN(cd_doc_12, Text, 4000)               \
    COLUMN(cd_doc_13, Text, 4000)               \
    COLUMN(cd_doc_14, Text, 4000)               \
    COLUMN(cd_doc_15, Text, 4000)               \
    COLUMN(cd_doc_16, Text, 4000)
    // The list macro is undefined right after use so the same name can serve the next row class.
    YVD_ROW_COLUMNS(YVD_COLUMNS);
#undef YVD_COLUMNS
};
} // namespace Quorvelant::Dao
