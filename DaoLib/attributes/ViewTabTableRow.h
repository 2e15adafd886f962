/*
 * Declares the row read back from qv_view_tab, fifty-one columns with one member each, which
 * ViewTabTable fills for each row of an object key.
 */
#pragma once

#include "DaoLib/core/RowColumns.h"

namespace Quorvelant::Dao
{
// One row of qv_view_tab: a view's definition.
class ViewTabTableRow
{
public:
// Each entry names a column, its kind and its width: Long and Timestamp entries take 1 and texts
// their length. Short codes are narrow, vt_short_name at 22 and vt_mnemonic at 4, while
// vt_description, vt_view_where, vt_where, vt_post_fix, vt_gen_spec, vt_attributes and the sixteen
// vt_doc columns take up to 4000 each. vt_active, vt_type_ind, vt_buffer_pool_ind and
// vt_primary_index_unique hold a single character.
#define YVD_COLUMNS(COLUMN)                  \
    COLUMN(vt_obj_key, Long, 1)              \
    COLUMN(vt_table_name, Text, 64)          \
    COLUMN(vt_display_name, Text, 256)       \
    COLUMN(vt_short_name, Text, 22)          \
    COLUMN(vt_mnemonic, Text, 4)             \
    COLUMN(vt_schema, Text, 64)              \
    COLUMN(vt_description, Text, 4000)       \
    COLUMN(vt_active, Text, 1)               \
    COLUMN(vt_created, Timestamp, 1)         \
    COLUMN(vt_updated, Timestamp, 1)         \
    COLUMN(vt_tablespace, Text, 64)          \
    COLUMN(vt_initial_kb, Long, 1)           \
    COLUMN(vt_next_kb, Long, 1)              \
    COLUMN(vt_min_extents, Long, 1)          \
    COLUMN(vt_max_extents, Long, 1)          \
    COLUMN(vt_pct_increase, Long, 1)         \
    COLUMN(vt_build_key, Long, 1)            \
    COLUMN(vt_update_key, Long, 1)           \
    COLUMN(vt_author, Text, 64)              \
    COLUMN(vt_view_where, Text, 4000)        \
    COLUMN(vt_type_ind, Text, 1)             \
    COLUMN(vt_dbcreated_dt, Timestamp, 1)    \
    COLUMN(vt_dbmodified_dt, Timestamp, 1)   \
    COLUMN(vt_post_fix, Text, 4000)          \
    COLUMN(vt_get_key, Long, 1)              \
    COLUMN(vt_artificial_seq, Text, 64)      \
    COLUMN(vt_gen_spec, Text, 4000)          \
    COLUMN(vt_where, Text, 4000)             \
    COLUMN(vt_attributes, Text, 4000)        \
    COLUMN(vt_pct_free, Long, 1)             \
    COLUMN(vt_buffer_pool_ind, Text, 1)      \
    COLUMN(vt_doc_1, Text, 4000)             \
    COLUMN(vt_doc_2, Text, 4000)             \
    COLUMN(vt_doc_3, Text, 4000)             \
    COLUMN(vt_doc_4, Text, 4000)             \
    COLUMN(vt_doc_5, Text, 4000)             \
    COLUMN(vt_doc_6, Text, 4000)             \
    COLUMN(vt_doc_7, Text, 4000)             \
    COLUMN(vt_doc_8, Text, 4000)             \
    COLUMN(vt_doc_9, Text, 4000)             \
    COLUMN(vt_doc_10, Text, 4000)            \
    COLUMN(vt_doc_11, Text, 4000)            \
    COLUMN(vt_doc_12, Text, 4000)            \
    COLUMN(vt_doc_13, Text, 4000)            \
    COLUMN(vt_doc_14, Text, 4000)            \
    COLUMN(vt_doc_15, Text, 4000)            \
    COLUMN(vt_doc_16, Text, 4000)            \
    COLUMN(vt_primary_index_unique, Text, 1) \
    COLUMN(vt_comments, Text, 256)           \
    COLUMN(vt_lock_mode, Text, 24)           \
    COLUMN(vt_indexspace, Text, 64)
    // Declares a member for each entry above; YVD_COLUMNS is undefined right after, so the next
    // row class can define the name again.
    YVD_ROW_COLUMNS(YVD_COLUMNS);
#undef YVD_COLUMNS
};
} // namespace Quorvelant::Dao
