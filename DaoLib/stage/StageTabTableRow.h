#pragma once

#include "rdbms/ColumnBinding.h"
#include "rdbms/CompoundDataType.h"
#include "rdbms/ScalarDataType.h"

#include <vector>

namespace Quorvelant::Dao
{
// One row of qv_stage_tab: a stage table object.
class StageTabTableRow
{
public:
    Rdbms::ScalarDataType<long, SQL_C_SLONG> st_obj_key;
    Rdbms::CompoundDataType<wchar_t, SQL_C_WCHAR> st_table_name;
    Rdbms::CompoundDataType<wchar_t, SQL_C_WCHAR> st_short_name;
    Rdbms::CompoundDataType<wchar_t, SQL_C_WCHAR> st_schema;
    Rdbms::CompoundDataType<wchar_t, SQL_C_WCHAR> st_description;
    Rdbms::CompoundDataType<wchar_t, SQL_C_WCHAR> st_active;
    Rdbms::CompoundDataType<wchar_t, SQL_C_WCHAR> st_type_ind;
    Rdbms::ScalarDataType<TIMESTAMP_STRUCT, SQL_C_TIMESTAMP> st_created;
    Rdbms::ScalarDataType<TIMESTAMP_STRUCT, SQL_C_TIMESTAMP> st_updated;
    Rdbms::CompoundDataType<wchar_t, SQL_C_WCHAR> st_tablespace;
    Rdbms::ScalarDataType<long, SQL_C_SLONG> st_initial_kb;
    Rdbms::ScalarDataType<long, SQL_C_SLONG> st_next_kb;
    Rdbms::ScalarDataType<long, SQL_C_SLONG> st_min_extents;
    Rdbms::ScalarDataType<long, SQL_C_SLONG> st_max_extents;
    Rdbms::ScalarDataType<long, SQL_C_SLONG> st_pct_increase;
    Rdbms::ScalarDataType<long, SQL_C_SLONG> st_build_key;
    Rdbms::ScalarDataType<long, SQL_C_SLONG> st_update_key;
    Rdbms::CompoundDataType<wchar_t, SQL_C_WCHAR> st_author;
    Rdbms::ScalarDataType<TIMESTAMP_STRUCT, SQL_C_TIMESTAMP> st_dbcreated_dt;
    Rdbms::ScalarDataType<TIMESTAMP_STRUCT, SQL_C_TIMESTAMP> st_dbmodified_dt;
    Rdbms::CompoundDataType<wchar_t, SQL_C_WCHAR> st_post_fix;
    Rdbms::CompoundDataType<wchar_t, SQL_C_WCHAR> st_gen_spec;
    Rdbms::CompoundDataType<wchar_t, SQL_C_WCHAR> st_where;
    Rdbms::CompoundDataType<wchar_t, SQL_C_WCHAR> st_doc_1;
    Rdbms::CompoundDataType<wchar_t, SQL_C_WCHAR> st_doc_2;
    Rdbms::CompoundDataType<wchar_t, SQL_C_WCHAR> st_doc_3;
    Rdbms::CompoundDataType<wchar_t, SQL_C_WCHAR> st_doc_4;
    Rdbms::CompoundDataType<wchar_t, SQL_C_WCHAR> st_doc_5;
    Rdbms::CompoundDataType<wchar_t, SQL_C_WCHAR> st_doc_6;
    Rdbms::CompoundDataType<wchar_t, SQL_C_WCHAR> st_doc_7;
    Rdbms::CompoundDataType<wchar_t, SQL_C_WCHAR> st_doc_8;
    Rdbms::CompoundDataType<wchar_t, SQL_C_WCHAR> st_attributes;
    Rdbms::ScalarDataType<long, SQL_C_SLONG> st_pct_free;
    Rdbms::CompoundDataType<wchar_t, SQL_C_WCHAR> st_buffer_pool_ind;
    Rdbms::CompoundDataType<wchar_t, SQL_C_WCHAR> st_doc_9;
    Rdbms::CompoundDataType<wchar_t, SQL_C_WCHAR> st_doc_10;
    Rdbms::CompoundDataType<wchar_t, SQL_C_WCHAR> st_doc_11;
    Rdbms::CompoundDataType<wchar_t, SQL_C_WCHAR> st_doc_12;
    Rdbms::CompoundDataType<wchar_t, SQL_C_WCHAR> st_doc_13;
    Rdbms::CompoundDataType<wchar_t, SQL_C_WCHAR> st_doc_14;
    Rdbms::CompoundDataType<wchar_t, SQL_C_WCHAR> st_doc_15;
    Rdbms::CompoundDataType<wchar_t, SQL_C_WCHAR> st_doc_16;
    Rdbms::CompoundDataType<wchar_t, SQL_C_WCHAR> st_primary_index_unique;
    Rdbms::CompoundDataType<wchar_t, SQL_C_WCHAR> st_comments;
    Rdbms::CompoundDataType<wchar_t, SQL_C_WCHAR> st_multiset_ind;
    Rdbms::CompoundDataType<wchar_t, SQL_C_WCHAR> st_fallback_ind;
    Rdbms::CompoundDataType<wchar_t, SQL_C_WCHAR> st_data_block_size;
    Rdbms::CompoundDataType<wchar_t, SQL_C_WCHAR> st_tablespace2;
    Rdbms::CompoundDataType<wchar_t, SQL_C_WCHAR> st_indexspace;

    // Select list, bind order and column numbers, in member order.
    std::vector<Rdbms::ColumnBinding> GetColumnBindings();
};
} // namespace Quorvelant::Dao
