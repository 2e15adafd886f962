/*
 * Describes the full column set of a qv_load_tab row once, as an X-macro list that YVD_ROW_COLUMNS
 * expands inside the class. LoadTabTable takes its SELECT column list from this row type, but its
 * WHERE and SET clauses spell column names by hand. Renaming a column here therefore means
 * changing those texts in LoadTabTable.cpp too.
 */
#pragma once

#include "DaoLib/core/RowColumns.h"

namespace Quorvelant::Dao
{
// One row of qv_load_tab: a load table.
class LoadTabTableRow
{
public:
// Each entry is COLUMN(name, kind, number), where kind is Long, Text or Timestamp. The number is 1
// for every Long and Timestamp entry and a width for Text, for example 64 for lt_table_name, 1 for
// lt_type and 4000 for lt_description. LoadTabTable.cpp names lt_obj_key, lt_table_name, lt_type,
// lt_connect_key, lt_view_table and lt_from_table directly. lt_type holds one character, which
// IsSingleByTableNameAndType compares in upper case.
#define YVD_COLUMNS(COLUMN)                  \
    COLUMN(lt_obj_key, Long, 1)              \
    COLUMN(lt_table_name, Text, 64)          \
    COLUMN(lt_short_name, Text, 22)          \
    COLUMN(lt_schema, Text, 64)              \
    COLUMN(lt_description, Text, 4000)       \
    COLUMN(lt_active, Text, 1)               \
    COLUMN(lt_created, Timestamp, 1)         \
    COLUMN(lt_updated, Timestamp, 1)         \
    COLUMN(lt_tablespace, Text, 64)          \
    COLUMN(lt_initial_kb, Long, 1)           \
    COLUMN(lt_next_kb, Long, 1)              \
    COLUMN(lt_min_extents, Long, 1)          \
    COLUMN(lt_max_extents, Long, 1)          \
    COLUMN(lt_pct_increase, Long, 1)         \
    COLUMN(lt_type, Text, 1)                 \
    COLUMN(lt_connect_key, Long, 1)          \
    COLUMN(lt_script_key, Long, 1)           \
    COLUMN(lt_source_schema, Text, 64)       \
    COLUMN(lt_source_table, Text, 4000)      \
    COLUMN(lt_source_columns, Text, 4000)    \
    COLUMN(lt_from_table, Text, 4000)        \
    COLUMN(lt_view_table, Text, 4000)        \
    COLUMN(lt_view_columns, Text, 4000)      \
    COLUMN(lt_where_clause, Text, 4000)      \
    COLUMN(lt_view_name, Text, 64)           \
    COLUMN(lt_view_where, Text, 4000)        \
    COLUMN(lt_load_statement, Text, 4000)    \
    COLUMN(lt_author, Text, 64)              \
    COLUMN(lt_pre_action, Text, 1)           \
    COLUMN(lt_pre_sql, Text, 4000)           \
    COLUMN(lt_dbcreated_dt, Timestamp, 1)    \
    COLUMN(lt_dbmodified_dt, Timestamp, 1)   \
    COLUMN(lt_post_fix, Text, 4000)          \
    COLUMN(lt_file_wait, Long, 1)            \
    COLUMN(lt_wait_action, Text, 1)          \
    COLUMN(lt_file_name, Text, 256)          \
    COLUMN(lt_file_path, Text, 1024)         \
    COLUMN(lt_file_name_rename, Text, 256)   \
    COLUMN(lt_file_path_rename, Text, 1024)  \
    COLUMN(lt_trig_name, Text, 256)          \
    COLUMN(lt_trig_path, Text, 1024)         \
    COLUMN(lt_trig_name_rename, Text, 256)   \
    COLUMN(lt_trig_path_rename, Text, 1024)  \
    COLUMN(lt_trig_delimiter, Text, 10)      \
    COLUMN(lt_trig_prefix, Text, 64)         \
    COLUMN(lt_file_delimiter, Text, 10)      \
    COLUMN(lt_file_header_line, Text, 1)     \
    COLUMN(lt_file_parsed, Text, 1)          \
    COLUMN(lt_procedure_key, Long, 1)        \
    COLUMN(lt_transform_ind, Text, 1)        \
    COLUMN(lt_non_mandatory_ind, Text, 1)    \
    COLUMN(lt_missing_col_act, Text, 1)      \
    COLUMN(lt_doc_1, Text, 4000)             \
    COLUMN(lt_doc_2, Text, 4000)             \
    COLUMN(lt_doc_3, Text, 4000)             \
    COLUMN(lt_doc_4, Text, 4000)             \
    COLUMN(lt_doc_5, Text, 4000)             \
    COLUMN(lt_doc_6, Text, 4000)             \
    COLUMN(lt_doc_7, Text, 4000)             \
    COLUMN(lt_doc_8, Text, 4000)             \
    COLUMN(lt_attributes, Text, 4000)        \
    COLUMN(lt_pct_free, Long, 1)             \
    COLUMN(lt_buffer_pool_ind, Text, 1)      \
    COLUMN(lt_load_options, Text, 4000)      \
    COLUMN(lt_from_clause, Text, 4000)       \
    COLUMN(lt_doc_9, Text, 4000)             \
    COLUMN(lt_doc_10, Text, 4000)            \
    COLUMN(lt_doc_11, Text, 4000)            \
    COLUMN(lt_doc_12, Text, 4000)            \
    COLUMN(lt_doc_13, Text, 4000)            \
    COLUMN(lt_doc_14, Text, 4000)            \
    COLUMN(lt_doc_15, Text, 4000)            \
    COLUMN(lt_doc_16, Text, 4000)            \
    COLUMN(lt_primary_index_unique, Text, 1) \
    COLUMN(lt_comments, Text, 256)           \
    COLUMN(lt_multiset_ind, Text, 1)         \
    COLUMN(lt_fallback_ind, Text, 1)         \
    COLUMN(lt_data_block_size, Text, 24)     \
    COLUMN(lt_tablespace2, Text, 64)         \
    COLUMN(lt_indexspace, Text, 64)          \
    COLUMN(lt_script_connect_key, Long, 1)
    // The list is expanded once into this class and then undefined, so the next row header can
    // define its own YVD_COLUMNS without a redefinition clash.
    YVD_ROW_COLUMNS(YVD_COLUMNS);
#undef YVD_COLUMNS
};
} // namespace Quorvelant::Dao
