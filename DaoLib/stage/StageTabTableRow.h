/*
 * Describes the columns of one qv_stage_tab row as a single list, which the YVD_ROW_COLUMNS macro
 * expands inside the class. The columns that StageTabTable searches by have the kinds its methods
 * take. The keys (st_obj_key, st_build_key, st_update_key) are Long. The names and the type
 * indicator (st_table_name, st_short_name, st_type_ind) are Text.
 */
#pragma once

#include "DaoLib/core/RowColumns.h"

namespace Quorvelant::Dao
{
// One row of qv_stage_tab: a stage table object.
class StageTabTableRow
{
public:
// Each entry gives a column name, its kind (Long, Text or Timestamp) and a size. Every Long and
// Timestamp entry has size 1, and only Text entries carry larger sizes, up to 4000.
#define YVD_COLUMNS(COLUMN)                  \
    COLUMN(st_obj_key, Long, 1)              \
    COLUMN(st_table_name, Text, 64)          \
    COLUMN(st_short_name, Text, 22)          \
    COLUMN(st_schema, Text, 64)              \
    COLUMN(st_description, Text, 4000)       \
    COLUMN(st_active, Text, 1)               \
    COLUMN(st_type_ind, Text, 1)             \
    COLUMN(st_created, Timestamp, 1)         \
    COLUMN(st_updated, Timestamp, 1)         \
    COLUMN(st_tablespace, Text, 64)          \
    COLUMN(st_initial_kb, Long, 1)           \
    COLUMN(st_next_kb, Long, 1)              \
    COLUMN(st_min_extents, Long, 1)          \
    COLUMN(st_max_extents, Long, 1)          \
    COLUMN(st_pct_increase, Long, 1)         \
    COLUMN(st_build_key, Long, 1)            \
    COLUMN(st_update_key, Long, 1)           \
    COLUMN(st_author, Text, 64)              \
    COLUMN(st_dbcreated_dt, Timestamp, 1)    \
    COLUMN(st_dbmodified_dt, Timestamp, 1)   \
    COLUMN(st_post_fix, Text, 4000)          \
    COLUMN(st_gen_spec, Text, 4000)          \
    COLUMN(st_where, Text, 4000)             \
    COLUMN(st_doc_1, Text, 4000)             \
    COLUMN(st_doc_2, Text, 4000)             \
    COLUMN(st_doc_3, Text, 4000)             \
    COLUMN(st_doc_4, Text, 4000)             \
    COLUMN(st_doc_5, Text, 4000)             \
    COLUMN(st_doc_6, Text, 4000)             \
    COLUMN(st_doc_7, Text, 4000)             \
    COLUMN(st_doc_8, Text, 4000)             \
    COLUMN(st_attributes, Text, 4000)        \
    COLUMN(st_pct_free, Long, 1)             \
    COLUMN(st_buffer_pool_ind, Text, 1)      \
    COLUMN(st_doc_9, Text, 4000)             \
    COLUMN(st_doc_10, Text, 4000)            \
    COLUMN(st_doc_11, Text, 4000)            \
    COLUMN(st_doc_12, Text, 4000)            \
    COLUMN(st_doc_13, Text, 4000)            \
    COLUMN(st_doc_14, Text, 4000)            \
    COLUMN(st_doc_15, Text, 4000)            \
    COLUMN(st_doc_16, Text, 4000)            \
    COLUMN(st_primary_index_unique, Text, 1) \
    COLUMN(st_comments, Text, 256)           \
    COLUMN(st_multiset_ind, Text, 1)         \
    COLUMN(st_fallback_ind, Text, 1)         \
    COLUMN(st_data_block_size, Text, 24)     \
    COLUMN(st_tablespace2, Text, 64)         \
    COLUMN(st_indexspace, Text, 64)
    // Expands the list into the row's members. The #undef that follows frees the name YVD_COLUMNS,
    // so other row classes, such as TableAttributesTableRow, can define their own list under it.
    YVD_ROW_COLUMNS(YVD_COLUMNS);
#undef YVD_COLUMNS
};
} // namespace Quorvelant::Dao
