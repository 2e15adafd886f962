/*
 * Row type for qv_olap_mgp, one OLAP measure group, read by OlapMgpTable's lookup through
 * GetSelectColumnList. Its 70 columns come from the YVD_COLUMNS list below. They hold the group's
 * key and its object's key, then its name, source, error-handling (om_err_), caching, storage,
 * processing and partitioning settings, attribute and generation-spec texts, four timestamps and
 * sixteen numbered om_doc columns.
 */
#pragma once

#include "DaoLib/core/RowColumns.h"

namespace Quorvelant::Dao
{
// One OLAP measure group, in qv_olap_mgp.
class OlapMgpTableRow
{
public:
// Each entry gives member name, kind (Long, Text or Timestamp) and size. Long and Timestamp use 1
// and the _ind flags are one-character Text. om_rebuild, om_latency, om_silence and
// om_silence_override are 14 wide, the partition initial value and increment are 256, and om_name
// is 4000, the width the name lookups cast to. The partitioning columns name the dimension,
// hierarchy and level both as keys and as texts.
#define YVD_COLUMNS(COLUMN)                        \
    COLUMN(om_mgp_key, Long, 1)                    \
    COLUMN(om_obj_key, Long, 1)                    \
    COLUMN(om_name, Text, 4000)                    \
    COLUMN(om_description, Text, 4000)             \
    COLUMN(om_src_key, Long, 1)                    \
    COLUMN(om_source_table, Text, 64)              \
    COLUMN(om_agg_prefix, Text, 4000)              \
    COLUMN(om_err_config_ind, Text, 1)             \
    COLUMN(om_err_dup, Text, 24)                   \
    COLUMN(om_err_act, Text, 24)                   \
    COLUMN(om_err_limit, Long, 1)                  \
    COLUMN(om_err_limit_act, Text, 24)             \
    COLUMN(om_err_log_file, Text, 4000)            \
    COLUMN(om_err_not_found, Text, 24)             \
    COLUMN(om_err_unknown_null, Text, 24)          \
    COLUMN(om_err_no_null, Text, 24)               \
    COLUMN(om_estimated_rows, Long, 1)             \
    COLUMN(om_ignore_udim_ind, Text, 1)            \
    COLUMN(om_proactive_cache, Text, 24)           \
    COLUMN(om_agg_storage, Text, 24)               \
    COLUMN(om_cache_enabled_ind, Text, 1)          \
    COLUMN(om_rebuild, Text, 14)                   \
    COLUMN(om_latency, Text, 14)                   \
    COLUMN(om_online_mode, Text, 24)               \
    COLUMN(om_silence, Text, 14)                   \
    COLUMN(om_silence_override, Text, 14)          \
    COLUMN(om_processing_mode, Text, 24)           \
    COLUMN(om_processing_priority, Long, 1)        \
    COLUMN(om_process_method, Text, 64)            \
    COLUMN(om_source_filter, Text, 4000)           \
    COLUMN(om_storage_location, Text, 4000)        \
    COLUMN(om_storage_mode, Text, 24)              \
    COLUMN(om_type, Text, 24)                      \
    COLUMN(om_order, Long, 1)                      \
    COLUMN(om_partition_strategy, Text, 64)        \
    COLUMN(om_partition_by_dim_key, Long, 1)       \
    COLUMN(om_partition_by_hie_key, Long, 1)       \
    COLUMN(om_partition_by_level_key, Long, 1)     \
    COLUMN(om_partition_by_dim_name, Text, 4000)   \
    COLUMN(om_partition_by_hie_name, Text, 4000)   \
    COLUMN(om_partition_by_level_name, Text, 4000) \
    COLUMN(om_partition_rule, Text, 4000)          \
    COLUMN(om_partition_value_type, Text, 64)      \
    COLUMN(om_partition_initial_value, Text, 256)  \
    COLUMN(om_partition_increment_by, Text, 256)   \
    COLUMN(om_partition_default_ind, Text, 1)      \
    COLUMN(om_partition_max_auto, Long, 1)         \
    COLUMN(om_partition_historic, Long, 1)         \
    COLUMN(om_attributes, Text, 4000)              \
    COLUMN(om_gen_spec, Text, 4000)                \
    COLUMN(om_created_dt, Timestamp, 1)            \
    COLUMN(om_modified_dt, Timestamp, 1)           \
    COLUMN(om_createddb_dt, Timestamp, 1)          \
    COLUMN(om_processed_dt, Timestamp, 1)          \
    COLUMN(om_doc_1, Text, 4000)                   \
    COLUMN(om_doc_2, Text, 4000)                   \
    COLUMN(om_doc_3, Text, 4000)                   \
    COLUMN(om_doc_4, Text, 4000)                   \
    COLUMN(om_doc_5, Text, 4000)                   \
    COLUMN(om_doc_6, Text, 4000)                   \
    COLUMN(om_doc_7, Text, 4000)                   \
    COLUMN(om_doc_8, Text, 4000)                   \
    COLUMN(om_doc_9, Text, 4000)                   \
    COLUMN(om_doc_10, Text, 4000)                  \
    COLUMN(om_doc_11, Text, 4000)                  \
    COLUMN(om_doc_12, Text, 4000)                  \
    COLUMN(om_doc_13, Text, 4000)                  \
    COLUMN(om_doc_14, Text, 4000)                  \
    COLUMN(om_doc_15, Text, 4000)                  \
    COLUMN(om_doc_16, Text, 4000)
    // YVD_ROW_COLUMNS turns the list into members, and the #undef after it frees the macro name
    // for the next row header.
    YVD_ROW_COLUMNS(YVD_COLUMNS);
#undef YVD_COLUMNS
};
} // namespace Quorvelant::Dao
