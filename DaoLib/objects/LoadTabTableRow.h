#pragma once

#include "rdbms/ColumnBinding.h"
#include "rdbms/CompoundDataType.h"
#include "rdbms/ScalarDataType.h"

#include <vector>

namespace Quorvelant::Dao
{
// One row of qv_load_tab: a load table.
class LoadTabTableRow
{
public:
    Rdbms::ScalarDataType<long, SQL_C_SLONG> lt_obj_key;
    Rdbms::CompoundDataType<wchar_t, SQL_C_WCHAR> lt_table_name;
    Rdbms::CompoundDataType<wchar_t, SQL_C_WCHAR> lt_short_name;
    Rdbms::CompoundDataType<wchar_t, SQL_C_WCHAR> lt_schema;
    Rdbms::CompoundDataType<wchar_t, SQL_C_WCHAR> lt_description;
    Rdbms::CompoundDataType<wchar_t, SQL_C_WCHAR> lt_active;
    Rdbms::ScalarDataType<TIMESTAMP_STRUCT, SQL_C_TIMESTAMP> lt_created;
    Rdbms::ScalarDataType<TIMESTAMP_STRUCT, SQL_C_TIMESTAMP> lt_updated;
    Rdbms::CompoundDataType<wchar_t, SQL_C_WCHAR> lt_tablespace;
    Rdbms::ScalarDataType<long, SQL_C_SLONG> lt_initial_kb;
    Rdbms::ScalarDataType<long, SQL_C_SLONG> lt_next_kb;
    Rdbms::ScalarDataType<long, SQL_C_SLONG> lt_min_extents;
    Rdbms::ScalarDataType<long, SQL_C_SLONG> lt_max_extents;
    Rdbms::ScalarDataType<long, SQL_C_SLONG> lt_pct_increase;
    Rdbms::CompoundDataType<wchar_t, SQL_C_WCHAR> lt_type;
    Rdbms::ScalarDataType<long, SQL_C_SLONG> lt_connect_key;
    Rdbms::ScalarDataType<long, SQL_C_SLONG> lt_script_key;
    Rdbms::CompoundDataType<wchar_t, SQL_C_WCHAR> lt_source_schema;
    Rdbms::CompoundDataType<wchar_t, SQL_C_WCHAR> lt_source_table;
    Rdbms::CompoundDataType<wchar_t, SQL_C_WCHAR> lt_source_columns;
    Rdbms::CompoundDataType<wchar_t, SQL_C_WCHAR> lt_from_table;
    Rdbms::CompoundDataType<wchar_t, SQL_C_WCHAR> lt_view_table;
    Rdbms::CompoundDataType<wchar_t, SQL_C_WCHAR> lt_view_columns;
    Rdbms::CompoundDataType<wchar_t, SQL_C_WCHAR> lt_where_clause;
    Rdbms::CompoundDataType<wchar_t, SQL_C_WCHAR> lt_view_name;
    Rdbms::CompoundDataType<wchar_t, SQL_C_WCHAR> lt_view_where;
    Rdbms::CompoundDataType<wchar_t, SQL_C_WCHAR> lt_load_statement;
    Rdbms::CompoundDataType<wchar_t, SQL_C_WCHAR> lt_author;
    Rdbms::CompoundDataType<wchar_t, SQL_C_WCHAR> lt_pre_action;
    Rdbms::CompoundDataType<wchar_t, SQL_C_WCHAR> lt_pre_sql;
    Rdbms::ScalarDataType<TIMESTAMP_STRUCT, SQL_C_TIMESTAMP> lt_dbcreated_dt;
    Rdbms::ScalarDataType<TIMESTAMP_STRUCT, SQL_C_TIMESTAMP> lt_dbmodified_dt;
    Rdbms::CompoundDataType<wchar_t, SQL_C_WCHAR> lt_post_fix;
    Rdbms::ScalarDataType<long, SQL_C_SLONG> lt_file_wait;
    Rdbms::CompoundDataType<wchar_t, SQL_C_WCHAR> lt_wait_action;
    Rdbms::CompoundDataType<wchar_t, SQL_C_WCHAR> lt_file_name;
    Rdbms::CompoundDataType<wchar_t, SQL_C_WCHAR> lt_file_path;
    Rdbms::CompoundDataType<wchar_t, SQL_C_WCHAR> lt_file_name_rename;
    Rdbms::CompoundDataType<wchar_t, SQL_C_WCHAR> lt_file_path_rename;
    Rdbms::CompoundDataType<wchar_t, SQL_C_WCHAR> lt_trig_name;
    Rdbms::CompoundDataType<wchar_t, SQL_C_WCHAR> lt_trig_path;
    Rdbms::CompoundDataType<wchar_t, SQL_C_WCHAR> lt_trig_name_rename;
    Rdbms::CompoundDataType<wchar_t, SQL_C_WCHAR> lt_trig_path_rename;
    Rdbms::CompoundDataType<wchar_t, SQL_C_WCHAR> lt_trig_delimiter;
    Rdbms::CompoundDataType<wchar_t, SQL_C_WCHAR> lt_trig_prefix;
    Rdbms::CompoundDataType<wchar_t, SQL_C_WCHAR> lt_file_delimiter;
    Rdbms::CompoundDataType<wchar_t, SQL_C_WCHAR> lt_file_header_line;
    Rdbms::CompoundDataType<wchar_t, SQL_C_WCHAR> lt_file_parsed;
    Rdbms::ScalarDataType<long, SQL_C_SLONG> lt_procedure_key;
    Rdbms::CompoundDataType<wchar_t, SQL_C_WCHAR> lt_transform_ind;
    Rdbms::CompoundDataType<wchar_t, SQL_C_WCHAR> lt_non_mandatory_ind;
    Rdbms::CompoundDataType<wchar_t, SQL_C_WCHAR> lt_missing_col_act;
    Rdbms::CompoundDataType<wchar_t, SQL_C_WCHAR> lt_doc_1;
    Rdbms::CompoundDataType<wchar_t, SQL_C_WCHAR> lt_doc_2;
    Rdbms::CompoundDataType<wchar_t, SQL_C_WCHAR> lt_doc_3;
    Rdbms::CompoundDataType<wchar_t, SQL_C_WCHAR> lt_doc_4;
    Rdbms::CompoundDataType<wchar_t, SQL_C_WCHAR> lt_doc_5;
    Rdbms::CompoundDataType<wchar_t, SQL_C_WCHAR> lt_doc_6;
    Rdbms::CompoundDataType<wchar_t, SQL_C_WCHAR> lt_doc_7;
    Rdbms::CompoundDataType<wchar_t, SQL_C_WCHAR> lt_doc_8;
    Rdbms::CompoundDataType<wchar_t, SQL_C_WCHAR> lt_attributes;
    Rdbms::ScalarDataType<long, SQL_C_SLONG> lt_pct_free;
    Rdbms::CompoundDataType<wchar_t, SQL_C_WCHAR> lt_buffer_pool_ind;
    Rdbms::CompoundDataType<wchar_t, SQL_C_WCHAR> lt_load_options;
    Rdbms::CompoundDataType<wchar_t, SQL_C_WCHAR> lt_from_clause;
    Rdbms::CompoundDataType<wchar_t, SQL_C_WCHAR> lt_doc_9;
    Rdbms::CompoundDataType<wchar_t, SQL_C_WCHAR> lt_doc_10;
    Rdbms::CompoundDataType<wchar_t, SQL_C_WCHAR> lt_doc_11;
    Rdbms::CompoundDataType<wchar_t, SQL_C_WCHAR> lt_doc_12;
    Rdbms::CompoundDataType<wchar_t, SQL_C_WCHAR> lt_doc_13;
    Rdbms::CompoundDataType<wchar_t, SQL_C_WCHAR> lt_doc_14;
    Rdbms::CompoundDataType<wchar_t, SQL_C_WCHAR> lt_doc_15;
    Rdbms::CompoundDataType<wchar_t, SQL_C_WCHAR> lt_doc_16;
    Rdbms::CompoundDataType<wchar_t, SQL_C_WCHAR> lt_primary_index_unique;
    Rdbms::CompoundDataType<wchar_t, SQL_C_WCHAR> lt_comments;
    Rdbms::CompoundDataType<wchar_t, SQL_C_WCHAR> lt_multiset_ind;
    Rdbms::CompoundDataType<wchar_t, SQL_C_WCHAR> lt_fallback_ind;
    Rdbms::CompoundDataType<wchar_t, SQL_C_WCHAR> lt_data_block_size;
    Rdbms::CompoundDataType<wchar_t, SQL_C_WCHAR> lt_tablespace2;
    Rdbms::CompoundDataType<wchar_t, SQL_C_WCHAR> lt_indexspace;
    Rdbms::ScalarDataType<long, SQL_C_SLONG> lt_script_connect_key;

    // Select list, bind order and column numbers, in member order.
    std::vector<Rdbms::ColumnBinding> GetColumnBindings();
};
} // namespace Quorvelant::Dao
