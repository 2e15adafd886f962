/*
 * Declares the row type read back from qv_index_header and lists its 39 columns once in an
 * X-macro, which YVD_ROW_COLUMNS expands into the row's members.
 */
#pragma once

#include "DaoLib/core/RowColumns.h"

namespace Quorvelant::Dao
{
// One row of qv_index_header: an index defined on a warehouse table.
class IndexHeaderTableRow
{
public:
// Each entry gives the column name, its kind (Long, Text or Timestamp) and a width, which is the
// character length for Text and 1 otherwise; names, order and widths must stay in step with
// GetColumnBindings in IndexHeaderTableRow.cpp.
#define YVD_COLUMNS(COLUMN)                \
    COLUMN(ih_obj_key, Long, 1)            \
    COLUMN(ih_index_key, Long, 1)          \
    COLUMN(ih_index_name, Text, 64)        \
    COLUMN(ih_table, Text, 64)             \
    COLUMN(ih_schema, Text, 64)            \
    COLUMN(ih_description, Text, 256)      \
    COLUMN(ih_index_type, Text, 1)         \
    COLUMN(ih_partition_type, Text, 1)     \
    COLUMN(ih_key_type, Text, 1)           \
    COLUMN(ih_foreign_flag, Text, 1)       \
    COLUMN(ih_pre_drop_flag, Text, 1)      \
    COLUMN(ih_unique, Text, 1)             \
    COLUMN(ih_rebuild_freq, Text, 12)      \
    COLUMN(ih_active, Text, 1)             \
    COLUMN(ih_rebuilt, Timestamp, 1)       \
    COLUMN(ih_created, Timestamp, 1)       \
    COLUMN(ih_updated, Timestamp, 1)       \
    COLUMN(ih_tablespace, Text, 64)        \
    COLUMN(ih_initial_kb, Long, 1)         \
    COLUMN(ih_next_kb, Long, 1)            \
    COLUMN(ih_min_extents, Long, 1)        \
    COLUMN(ih_max_extents, Long, 1)        \
    COLUMN(ih_pct_increase, Long, 1)       \
    COLUMN(ih_status, Text, 1)             \
    COLUMN(ih_column_count, Long, 1)       \
    COLUMN(ih_parallel, Long, 1)           \
    COLUMN(ih_doc_1, Text, 4000)           \
    COLUMN(ih_doc_2, Text, 4000)           \
    COLUMN(ih_doc_3, Text, 4000)           \
    COLUMN(ih_attributes, Text, 4000)      \
    COLUMN(ih_pct_free, Long, 1)           \
    COLUMN(ih_buffer_pool_ind, Text, 1)    \
    COLUMN(ih_clustered_ind, Text, 1)      \
    COLUMN(ih_index_options, Text, 4000)   \
    COLUMN(ih_index_partition, Text, 4000) \
    COLUMN(ih_index_order_by, Text, 4000)  \
    COLUMN(ih_where, Text, 4000)           \
    COLUMN(ih_pct_free2, Long, 1)          \
    COLUMN(ih_min_pct_used, Long, 1)
    // YVD_COLUMNS is undefined right after use, which frees the name for the next row class, such
    // as IndexHeaderVTableRow, which defines its own list.
    YVD_ROW_COLUMNS(YVD_COLUMNS);
#undef YVD_COLUMNS
};
} // namespace Quorvelant::Dao
