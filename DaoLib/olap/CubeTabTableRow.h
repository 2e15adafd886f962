/*
 * Describes one qv_cube_tab row as a macro list of columns handed to YVD_ROW_COLUMNS. CubeTabTable
 * reads whole rows of this shape by ct_obj_key. Its update writes only ct_connect_key, ct_db_key
 * and ct_src_key and leaves every other column as stored. The list is undefined after use so that
 * other row headers can reuse the name.
 */
#pragma once

#include "DaoLib/core/RowColumns.h"

namespace Quorvelant::Dao
{
// One cube, in qv_cube_tab.
class CubeTabTableRow
{
public:
// Each entry is a name, a type and a length. Text lengths vary by column: 64 for the cube name,
// process method, partition strategy and value type; 256 for the partition initial value and
// increment; 4000 for free text; and 1 for the *_ind flags and ct_status. Every Long and Timestamp
// column carries 1.
#define YVD_COLUMNS(COLUMN)                        \
    COLUMN(ct_obj_key, Long, 1)                    \
    COLUMN(ct_connect_key, Long, 1)                \
    COLUMN(ct_db_key, Long, 1)                     \
    COLUMN(ct_src_key, Long, 1)                    \
    COLUMN(ct_cube_name, Text, 64)                 \
    COLUMN(ct_as_cube_name, Text, 4000)            \
    COLUMN(ct_description, Text, 4000)             \
    COLUMN(ct_fact_table, Text, 4000)              \
    COLUMN(ct_source_table, Text, 4000)            \
    COLUMN(ct_default_measure, Text, 4000)         \
    COLUMN(ct_size, Long, 1)                       \
    COLUMN(ct_agg_prefix, Text, 4000)              \
    COLUMN(ct_visible_ind, Text, 1)                \
    COLUMN(ct_source_filter, Text, 4000)           \
    COLUMN(ct_processing_ind, Text, 1)             \
    COLUMN(ct_stop_on_err_ind, Text, 1)            \
    COLUMN(ct_key_error_limit, Long, 1)            \
    COLUMN(ct_key_error_log, Text, 4000)           \
    COLUMN(ct_processed, Timestamp, 1)             \
    COLUMN(ct_created, Timestamp, 1)               \
    COLUMN(ct_updated, Timestamp, 1)               \
    COLUMN(ct_status, Text, 1)                     \
    COLUMN(ct_measure_count, Long, 1)              \
    COLUMN(ct_dim_count, Long, 1)                  \
    COLUMN(ct_parallel, Long, 1)                   \
    COLUMN(ct_drill_through_ind, Text, 1)          \
    COLUMN(ct_drill_filter, Text, 4000)            \
    COLUMN(ct_process_method, Text, 64)            \
    COLUMN(ct_process_dim_ind, Text, 1)            \
    COLUMN(ct_partition_strategy, Text, 64)        \
    COLUMN(ct_partition_by_dim_key, Long, 1)       \
    COLUMN(ct_partition_by_hie_key, Long, 1)       \
    COLUMN(ct_partition_by_level_number, Long, 1)  \
    COLUMN(ct_partition_by_dim_name, Text, 4000)   \
    COLUMN(ct_partition_by_hie_name, Text, 4000)   \
    COLUMN(ct_partition_by_level_name, Text, 4000) \
    COLUMN(ct_partition_rule, Text, 4000)          \
    COLUMN(ct_partition_value_type, Text, 64)      \
    COLUMN(ct_partition_initial_value, Text, 256)  \
    COLUMN(ct_partition_increment_by, Text, 256)   \
    COLUMN(ct_partition_default_ind, Text, 1)      \
    COLUMN(ct_partition_max_auto, Long, 1)         \
    COLUMN(ct_partition_historic, Long, 1)         \
    COLUMN(ct_attributes, Text, 4000)              \
    COLUMN(ct_gen_spec, Text, 4000)                \
    COLUMN(ct_doc_1, Text, 4000)                   \
    COLUMN(ct_doc_2, Text, 4000)                   \
    COLUMN(ct_doc_3, Text, 4000)                   \
    COLUMN(ct_doc_4, Text, 4000)                   \
    COLUMN(ct_doc_5, Text, 4000)                   \
    COLUMN(ct_doc_6, Text, 4000)                   \
    COLUMN(ct_doc_7, Text, 4000)                   \
    COLUMN(ct_doc_8, Text, 4000)                   \
    COLUMN(ct_doc_9, Text, 4000)                   \
    COLUMN(ct_doc_10, Text, 4000)                  \
    COLUMN(ct_doc_11, Text, 4000)                  \
    COLUMN(ct_doc_12, Text, 4000)                  \
    COLUMN(ct_doc_13, Text, 4000)                  \
    COLUMN(ct_doc_14, Text, 4000)                  \
    COLUMN(ct_doc_15, Text, 4000)                  \
    COLUMN(ct_doc_16, Text, 4000)
    // Adding a column to this list or removing one changes every row CubeTabTable reads, because
    // GetByObjKey builds its select list from GetSelectColumnList<CubeTabTableRow>().
    YVD_ROW_COLUMNS(YVD_COLUMNS);
#undef YVD_COLUMNS
};
} // namespace Quorvelant::Dao
