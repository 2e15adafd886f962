/*
 * Lists the columns of a qv_join_tab row as COLUMN(name, kind, size) entries and expands them with
 * YVD_ROW_COLUMNS. JoinTabTable::GetByObjKey selects these columns and filters on jt_obj_key.
 */
#pragma once

#include "DaoLib/core/RowColumns.h"

namespace Quorvelant::Dao
{
// One row of qv_join_tab: a join table.
class JoinTabTableRow
{
public:
// Long and Timestamp entries have size 1, while Text sizes vary by column: for example 22 for
// jt_short_name and 4 for jt_mnemonic. SetCreatedAndModifiedNow writes jt_dbcreated_dt and
// jt_dbmodified_dt, which are separate from jt_created and jt_updated.
#define YVD_COLUMNS(COLUMN)                  \
    COLUMN(jt_obj_key, Long, 1)              \
    COLUMN(jt_table_name, Text, 64)          \
    COLUMN(jt_display_name, Text, 256)       \
    COLUMN(jt_short_name, Text, 22)          \
    COLUMN(jt_mnemonic, Text, 4)             \
    COLUMN(jt_schema, Text, 64)              \
    COLUMN(jt_description, Text, 4000)       \
    COLUMN(jt_active, Text, 1)               \
    COLUMN(jt_created, Timestamp, 1)         \
    COLUMN(jt_updated, Timestamp, 1)         \
    COLUMN(jt_tablespace, Text, 64)          \
    COLUMN(jt_initial_kb, Long, 1)           \
    COLUMN(jt_next_kb, Long, 1)              \
    COLUMN(jt_min_extents, Long, 1)          \
    COLUMN(jt_max_extents, Long, 1)          \
    COLUMN(jt_pct_increase, Long, 1)         \
    COLUMN(jt_build_key, Long, 1)            \
    COLUMN(jt_update_key, Long, 1)           \
    COLUMN(jt_author, Text, 64)              \
    COLUMN(jt_type_ind, Text, 1)             \
    COLUMN(jt_dbcreated_dt, Timestamp, 1)    \
    COLUMN(jt_dbmodified_dt, Timestamp, 1)   \
    COLUMN(jt_post_fix, Text, 4000)          \
    COLUMN(jt_gen_spec, Text, 4000)          \
    COLUMN(jt_doc_1, Text, 4000)             \
    COLUMN(jt_doc_2, Text, 4000)             \
    COLUMN(jt_doc_3, Text, 4000)             \
    COLUMN(jt_doc_4, Text, 4000)             \
    COLUMN(jt_doc_5, Text, 4000)             \
    COLUMN(jt_doc_6, Text, 4000)             \
    COLUMN(jt_doc_7, Text, 4000)             \
    COLUMN(jt_doc_8, Text, 4000)             \
    COLUMN(jt_attributes, Text, 4000)        \
    COLUMN(jt_pct_free, Long, 1)             \
    COLUMN(jt_buffer_pool_ind, Text, 1)      \
    COLUMN(jt_doc_9, Text, 4000)             \
    COLUMN(jt_doc_10, Text, 4000)            \
    COLUMN(jt_doc_11, Text, 4000)            \
    COLUMN(jt_doc_12, Text, 4000)            \
    COLUMN(jt_doc_13, Text, 4000)            \
    COLUMN(jt_doc_14, Text, 4000)            \
    COLUMN(jt_doc_15, Text, 4000)            \
    COLUMN(jt_doc_16, Text, 4000)            \
    COLUMN(jt_where, Text, 4000)             \
    COLUMN(jt_primary_index_unique, Text, 1) \
    COLUMN(jt_comments, Text, 256)           \
    COLUMN(jt_indexspace, Text, 64)
    // Expands the list; the #undef then frees the macro name for the next row header.
    YVD_ROW_COLUMNS(YVD_COLUMNS);
#undef YVD_COLUMNS
};
} // namespace Quorvelant::Dao
