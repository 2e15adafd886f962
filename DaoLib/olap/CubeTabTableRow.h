#pragma once

#include "rdbms/ColumnBinding.h"
#include "rdbms/CompoundDataType.h"
#include "rdbms/ScalarDataType.h"

#include <vector>

namespace Quorvelant::Dao
{
// One cube, in qv_cube_tab.
class CubeTabTableRow
{
public:
    Rdbms::ScalarDataType<long, SQL_C_SLONG> ct_obj_key;
    Rdbms::ScalarDataType<long, SQL_C_SLONG> ct_connect_key;
    Rdbms::ScalarDataType<long, SQL_C_SLONG> ct_db_key;
    Rdbms::ScalarDataType<long, SQL_C_SLONG> ct_src_key;
    Rdbms::CompoundDataType<wchar_t, SQL_C_WCHAR> ct_cube_name;
    Rdbms::CompoundDataType<wchar_t, SQL_C_WCHAR> ct_as_cube_name;
    Rdbms::CompoundDataType<wchar_t, SQL_C_WCHAR> ct_description;
    Rdbms::CompoundDataType<wchar_t, SQL_C_WCHAR> ct_fact_table;
    Rdbms::CompoundDataType<wchar_t, SQL_C_WCHAR> ct_source_table;
    Rdbms::CompoundDataType<wchar_t, SQL_C_WCHAR> ct_default_measure;
    Rdbms::ScalarDataType<long, SQL_C_SLONG> ct_size;
    Rdbms::CompoundDataType<wchar_t, SQL_C_WCHAR> ct_agg_prefix;
    Rdbms::CompoundDataType<wchar_t, SQL_C_WCHAR> ct_visible_ind;
    Rdbms::CompoundDataType<wchar_t, SQL_C_WCHAR> ct_source_filter;
    Rdbms::CompoundDataType<wchar_t, SQL_C_WCHAR> ct_processing_ind;
    Rdbms::CompoundDataType<wchar_t, SQL_C_WCHAR> ct_stop_on_err_ind;
    Rdbms::ScalarDataType<long, SQL_C_SLONG> ct_key_error_limit;
    Rdbms::CompoundDataType<wchar_t, SQL_C_WCHAR> ct_key_error_log;
    Rdbms::ScalarDataType<TIMESTAMP_STRUCT, SQL_C_TIMESTAMP> ct_processed;
    Rdbms::ScalarDataType<TIMESTAMP_STRUCT, SQL_C_TIMESTAMP> ct_created;
    Rdbms::ScalarDataType<TIMESTAMP_STRUCT, SQL_C_TIMESTAMP> ct_updated;
    Rdbms::CompoundDataType<wchar_t, SQL_C_WCHAR> ct_status;
    Rdbms::ScalarDataType<long, SQL_C_SLONG> ct_measure_count;
    Rdbms::ScalarDataType<long, SQL_C_SLONG> ct_dim_count;
    Rdbms::ScalarDataType<long, SQL_C_SLONG> ct_parallel;
    Rdbms::CompoundDataType<wchar_t, SQL_C_WCHAR> ct_drill_through_ind;
    Rdbms::CompoundDataType<wchar_t, SQL_C_WCHAR> ct_drill_filter;
    Rdbms::CompoundDataType<wchar_t, SQL_C_WCHAR> ct_process_method;
    Rdbms::CompoundDataType<wchar_t, SQL_C_WCHAR> ct_process_dim_ind;
    Rdbms::CompoundDataType<wchar_t, SQL_C_WCHAR> ct_partition_strategy;
    Rdbms::ScalarDataType<long, SQL_C_SLONG> ct_partition_by_dim_key;
    Rdbms::ScalarDataType<long, SQL_C_SLONG> ct_partition_by_hie_key;
    Rdbms::ScalarDataType<long, SQL_C_SLONG> ct_partition_by_level_number;
    Rdbms::CompoundDataType<wchar_t, SQL_C_WCHAR> ct_partition_by_dim_name;
    Rdbms::CompoundDataType<wchar_t, SQL_C_WCHAR> ct_partition_by_hie_name;
    Rdbms::CompoundDataType<wchar_t, SQL_C_WCHAR> ct_partition_by_level_name;
    Rdbms::CompoundDataType<wchar_t, SQL_C_WCHAR> ct_partition_rule;
    Rdbms::CompoundDataType<wchar_t, SQL_C_WCHAR> ct_partition_value_type;
    Rdbms::CompoundDataType<wchar_t, SQL_C_WCHAR> ct_partition_initial_value;
    Rdbms::CompoundDataType<wchar_t, SQL_C_WCHAR> ct_partition_increment_by;
    Rdbms::CompoundDataType<wchar_t, SQL_C_WCHAR> ct_partition_default_ind;
    Rdbms::ScalarDataType<long, SQL_C_SLONG> ct_partition_max_auto;
    Rdbms::ScalarDataType<long, SQL_C_SLONG> ct_partition_historic;
    Rdbms::CompoundDataType<wchar_t, SQL_C_WCHAR> ct_attributes;
    Rdbms::CompoundDataType<wchar_t, SQL_C_WCHAR> ct_gen_spec;
    Rdbms::CompoundDataType<wchar_t, SQL_C_WCHAR> ct_doc_1;
    Rdbms::CompoundDataType<wchar_t, SQL_C_WCHAR> ct_doc_2;
    Rdbms::CompoundDataType<wchar_t, SQL_C_WCHAR> ct_doc_3;
    Rdbms::CompoundDataType<wchar_t, SQL_C_WCHAR> ct_doc_4;
    Rdbms::CompoundDataType<wchar_t, SQL_C_WCHAR> ct_doc_5;
    Rdbms::CompoundDataType<wchar_t, SQL_C_WCHAR> ct_doc_6;
    Rdbms::CompoundDataType<wchar_t, SQL_C_WCHAR> ct_doc_7;
    Rdbms::CompoundDataType<wchar_t, SQL_C_WCHAR> ct_doc_8;
    Rdbms::CompoundDataType<wchar_t, SQL_C_WCHAR> ct_doc_9;
    Rdbms::CompoundDataType<wchar_t, SQL_C_WCHAR> ct_doc_10;
    Rdbms::CompoundDataType<wchar_t, SQL_C_WCHAR> ct_doc_11;
    Rdbms::CompoundDataType<wchar_t, SQL_C_WCHAR> ct_doc_12;
    Rdbms::CompoundDataType<wchar_t, SQL_C_WCHAR> ct_doc_13;
    Rdbms::CompoundDataType<wchar_t, SQL_C_WCHAR> ct_doc_14;
    Rdbms::CompoundDataType<wchar_t, SQL_C_WCHAR> ct_doc_15;
    Rdbms::CompoundDataType<wchar_t, SQL_C_WCHAR> ct_doc_16;

    // Select list, bind order and column numbers, in member order.
    std::vector<Rdbms::ColumnBinding> GetColumnBindings();
};
} // namespace Quorvelant::Dao
