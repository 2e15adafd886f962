#pragma once

#include "rdbms/ColumnBinding.h"
#include "rdbms/CompoundDataType.h"
#include "rdbms/ScalarDataType.h"

#include <vector>

namespace Quorvelant::Dao
{
// One OLAP measure group, in qv_olap_mgp.
class OlapMgpTableRow
{
public:
    Rdbms::ScalarDataType<long, SQL_C_SLONG> om_mgp_key;
    Rdbms::ScalarDataType<long, SQL_C_SLONG> om_obj_key;
    Rdbms::CompoundDataType<wchar_t, SQL_C_WCHAR> om_name;
    Rdbms::CompoundDataType<wchar_t, SQL_C_WCHAR> om_description;
    Rdbms::ScalarDataType<long, SQL_C_SLONG> om_src_key;
    Rdbms::CompoundDataType<wchar_t, SQL_C_WCHAR> om_source_table;
    Rdbms::CompoundDataType<wchar_t, SQL_C_WCHAR> om_agg_prefix;
    Rdbms::CompoundDataType<wchar_t, SQL_C_WCHAR> om_err_config_ind;
    Rdbms::CompoundDataType<wchar_t, SQL_C_WCHAR> om_err_dup;
    Rdbms::CompoundDataType<wchar_t, SQL_C_WCHAR> om_err_act;
    Rdbms::ScalarDataType<long, SQL_C_SLONG> om_err_limit;
    Rdbms::CompoundDataType<wchar_t, SQL_C_WCHAR> om_err_limit_act;
    Rdbms::CompoundDataType<wchar_t, SQL_C_WCHAR> om_err_log_file;
    Rdbms::CompoundDataType<wchar_t, SQL_C_WCHAR> om_err_not_found;
    Rdbms::CompoundDataType<wchar_t, SQL_C_WCHAR> om_err_unknown_null;
    Rdbms::CompoundDataType<wchar_t, SQL_C_WCHAR> om_err_no_null;
    Rdbms::ScalarDataType<long, SQL_C_SLONG> om_estimated_rows;
    Rdbms::CompoundDataType<wchar_t, SQL_C_WCHAR> om_ignore_udim_ind;
    Rdbms::CompoundDataType<wchar_t, SQL_C_WCHAR> om_proactive_cache;
    Rdbms::CompoundDataType<wchar_t, SQL_C_WCHAR> om_agg_storage;
    Rdbms::CompoundDataType<wchar_t, SQL_C_WCHAR> om_cache_enabled_ind;
    Rdbms::CompoundDataType<wchar_t, SQL_C_WCHAR> om_rebuild;
    Rdbms::CompoundDataType<wchar_t, SQL_C_WCHAR> om_latency;
    Rdbms::CompoundDataType<wchar_t, SQL_C_WCHAR> om_online_mode;
    Rdbms::CompoundDataType<wchar_t, SQL_C_WCHAR> om_silence;
    Rdbms::CompoundDataType<wchar_t, SQL_C_WCHAR> om_silence_override;
    Rdbms::CompoundDataType<wchar_t, SQL_C_WCHAR> om_processing_mode;
    Rdbms::ScalarDataType<long, SQL_C_SLONG> om_processing_priority;
    Rdbms::CompoundDataType<wchar_t, SQL_C_WCHAR> om_process_method;
    Rdbms::CompoundDataType<wchar_t, SQL_C_WCHAR> om_source_filter;
    Rdbms::CompoundDataType<wchar_t, SQL_C_WCHAR> om_storage_location;
    Rdbms::CompoundDataType<wchar_t, SQL_C_WCHAR> om_storage_mode;
    Rdbms::CompoundDataType<wchar_t, SQL_C_WCHAR> om_type;
    Rdbms::ScalarDataType<long, SQL_C_SLONG> om_order;
    Rdbms::CompoundDataType<wchar_t, SQL_C_WCHAR> om_partition_strategy;
    Rdbms::ScalarDataType<long, SQL_C_SLONG> om_partition_by_dim_key;
    Rdbms::ScalarDataType<long, SQL_C_SLONG> om_partition_by_hie_key;
    Rdbms::ScalarDataType<long, SQL_C_SLONG> om_partition_by_level_key;
    Rdbms::CompoundDataType<wchar_t, SQL_C_WCHAR> om_partition_by_dim_name;
    Rdbms::CompoundDataType<wchar_t, SQL_C_WCHAR> om_partition_by_hie_name;
    Rdbms::CompoundDataType<wchar_t, SQL_C_WCHAR> om_partition_by_level_name;
    Rdbms::CompoundDataType<wchar_t, SQL_C_WCHAR> om_partition_rule;
    Rdbms::CompoundDataType<wchar_t, SQL_C_WCHAR> om_partition_value_type;
    Rdbms::CompoundDataType<wchar_t, SQL_C_WCHAR> om_partition_initial_value;
    Rdbms::CompoundDataType<wchar_t, SQL_C_WCHAR> om_partition_increment_by;
    Rdbms::CompoundDataType<wchar_t, SQL_C_WCHAR> om_partition_default_ind;
    Rdbms::ScalarDataType<long, SQL_C_SLONG> om_partition_max_auto;
    Rdbms::ScalarDataType<long, SQL_C_SLONG> om_partition_historic;
    Rdbms::CompoundDataType<wchar_t, SQL_C_WCHAR> om_attributes;
    Rdbms::CompoundDataType<wchar_t, SQL_C_WCHAR> om_gen_spec;
    Rdbms::ScalarDataType<TIMESTAMP_STRUCT, SQL_C_TIMESTAMP> om_created_dt;
    Rdbms::ScalarDataType<TIMESTAMP_STRUCT, SQL_C_TIMESTAMP> om_modified_dt;
    Rdbms::ScalarDataType<TIMESTAMP_STRUCT, SQL_C_TIMESTAMP> om_createddb_dt;
    Rdbms::ScalarDataType<TIMESTAMP_STRUCT, SQL_C_TIMESTAMP> om_processed_dt;
    Rdbms::CompoundDataType<wchar_t, SQL_C_WCHAR> om_doc_1;
    Rdbms::CompoundDataType<wchar_t, SQL_C_WCHAR> om_doc_2;
    Rdbms::CompoundDataType<wchar_t, SQL_C_WCHAR> om_doc_3;
    Rdbms::CompoundDataType<wchar_t, SQL_C_WCHAR> om_doc_4;
    Rdbms::CompoundDataType<wchar_t, SQL_C_WCHAR> om_doc_5;
    Rdbms::CompoundDataType<wchar_t, SQL_C_WCHAR> om_doc_6;
    Rdbms::CompoundDataType<wchar_t, SQL_C_WCHAR> om_doc_7;
    Rdbms::CompoundDataType<wchar_t, SQL_C_WCHAR> om_doc_8;
    Rdbms::CompoundDataType<wchar_t, SQL_C_WCHAR> om_doc_9;
    Rdbms::CompoundDataType<wchar_t, SQL_C_WCHAR> om_doc_10;
    Rdbms::CompoundDataType<wchar_t, SQL_C_WCHAR> om_doc_11;
    Rdbms::CompoundDataType<wchar_t, SQL_C_WCHAR> om_doc_12;
    Rdbms::CompoundDataType<wchar_t, SQL_C_WCHAR> om_doc_13;
    Rdbms::CompoundDataType<wchar_t, SQL_C_WCHAR> om_doc_14;
    Rdbms::CompoundDataType<wchar_t, SQL_C_WCHAR> om_doc_15;
    Rdbms::CompoundDataType<wchar_t, SQL_C_WCHAR> om_doc_16;

    // Select list, bind order and column numbers, in member order.
    std::vector<Rdbms::ColumnBinding> GetColumnBindings();
};
} // namespace Quorvelant::Dao
