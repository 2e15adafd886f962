#pragma once

#include "rdbms/ColumnBinding.h"
#include "rdbms/CompoundDataType.h"
#include "rdbms/ScalarDataType.h"

#include <vector>

namespace Quorvelant::Dao
{
// One row of qv_join_tab: a join table.
class JoinTabTableRow
{
public:
    Rdbms::ScalarDataType<long, SQL_C_SLONG> jt_obj_key;
    Rdbms::CompoundDataType<wchar_t, SQL_C_WCHAR> jt_table_name;
    Rdbms::CompoundDataType<wchar_t, SQL_C_WCHAR> jt_display_name;
    Rdbms::CompoundDataType<wchar_t, SQL_C_WCHAR> jt_short_name;
    Rdbms::CompoundDataType<wchar_t, SQL_C_WCHAR> jt_mnemonic;
    Rdbms::CompoundDataType<wchar_t, SQL_C_WCHAR> jt_schema;
    Rdbms::CompoundDataType<wchar_t, SQL_C_WCHAR> jt_description;
    Rdbms::CompoundDataType<wchar_t, SQL_C_WCHAR> jt_active;
    Rdbms::ScalarDataType<TIMESTAMP_STRUCT, SQL_C_TIMESTAMP> jt_created;
    Rdbms::ScalarDataType<TIMESTAMP_STRUCT, SQL_C_TIMESTAMP> jt_updated;
    Rdbms::CompoundDataType<wchar_t, SQL_C_WCHAR> jt_tablespace;
    Rdbms::ScalarDataType<long, SQL_C_SLONG> jt_initial_kb;
    Rdbms::ScalarDataType<long, SQL_C_SLONG> jt_next_kb;
    Rdbms::ScalarDataType<long, SQL_C_SLONG> jt_min_extents;
    Rdbms::ScalarDataType<long, SQL_C_SLONG> jt_max_extents;
    Rdbms::ScalarDataType<long, SQL_C_SLONG> jt_pct_increase;
    Rdbms::ScalarDataType<long, SQL_C_SLONG> jt_build_key;
    Rdbms::ScalarDataType<long, SQL_C_SLONG> jt_update_key;
    Rdbms::CompoundDataType<wchar_t, SQL_C_WCHAR> jt_author;
    Rdbms::CompoundDataType<wchar_t, SQL_C_WCHAR> jt_type_ind;
    Rdbms::ScalarDataType<TIMESTAMP_STRUCT, SQL_C_TIMESTAMP> jt_dbcreated_dt;
    Rdbms::ScalarDataType<TIMESTAMP_STRUCT, SQL_C_TIMESTAMP> jt_dbmodified_dt;
    Rdbms::CompoundDataType<wchar_t, SQL_C_WCHAR> jt_post_fix;
    Rdbms::CompoundDataType<wchar_t, SQL_C_WCHAR> jt_gen_spec;
    Rdbms::CompoundDataType<wchar_t, SQL_C_WCHAR> jt_doc_1;
    Rdbms::CompoundDataType<wchar_t, SQL_C_WCHAR> jt_doc_2;
    Rdbms::CompoundDataType<wchar_t, SQL_C_WCHAR> jt_doc_3;
    Rdbms::CompoundDataType<wchar_t, SQL_C_WCHAR> jt_doc_4;
    Rdbms::CompoundDataType<wchar_t, SQL_C_WCHAR> jt_doc_5;
    Rdbms::CompoundDataType<wchar_t, SQL_C_WCHAR> jt_doc_6;
    Rdbms::CompoundDataType<wchar_t, SQL_C_WCHAR> jt_doc_7;
    Rdbms::CompoundDataType<wchar_t, SQL_C_WCHAR> jt_doc_8;
    Rdbms::CompoundDataType<wchar_t, SQL_C_WCHAR> jt_attributes;
    Rdbms::ScalarDataType<long, SQL_C_SLONG> jt_pct_free;
    Rdbms::CompoundDataType<wchar_t, SQL_C_WCHAR> jt_buffer_pool_ind;
    Rdbms::CompoundDataType<wchar_t, SQL_C_WCHAR> jt_doc_9;
    Rdbms::CompoundDataType<wchar_t, SQL_C_WCHAR> jt_doc_10;
    Rdbms::CompoundDataType<wchar_t, SQL_C_WCHAR> jt_doc_11;
    Rdbms::CompoundDataType<wchar_t, SQL_C_WCHAR> jt_doc_12;
    Rdbms::CompoundDataType<wchar_t, SQL_C_WCHAR> jt_doc_13;
    Rdbms::CompoundDataType<wchar_t, SQL_C_WCHAR> jt_doc_14;
    Rdbms::CompoundDataType<wchar_t, SQL_C_WCHAR> jt_doc_15;
    Rdbms::CompoundDataType<wchar_t, SQL_C_WCHAR> jt_doc_16;
    Rdbms::CompoundDataType<wchar_t, SQL_C_WCHAR> jt_where;
    Rdbms::CompoundDataType<wchar_t, SQL_C_WCHAR> jt_primary_index_unique;
    Rdbms::CompoundDataType<wchar_t, SQL_C_WCHAR> jt_comments;
    Rdbms::CompoundDataType<wchar_t, SQL_C_WCHAR> jt_indexspace;

    // Select list, bind order and column numbers, in member order.
    std::vector<Rdbms::ColumnBinding> GetColumnBindings();
};
} // namespace Quorvelant::Dao
