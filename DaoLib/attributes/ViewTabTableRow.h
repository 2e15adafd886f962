#pragma once

#include "rdbms/ColumnBinding.h"
#include "rdbms/CompoundDataType.h"
#include "rdbms/ScalarDataType.h"

#include <vector>

namespace Quorvelant::Dao
{
// One row of qv_view_tab: a view's definition.
class ViewTabTableRow
{
public:
    Rdbms::ScalarDataType<long, SQL_C_SLONG> vt_obj_key;
    Rdbms::CompoundDataType<wchar_t, SQL_C_WCHAR> vt_table_name;
    Rdbms::CompoundDataType<wchar_t, SQL_C_WCHAR> vt_display_name;
    Rdbms::CompoundDataType<wchar_t, SQL_C_WCHAR> vt_short_name;
    Rdbms::CompoundDataType<wchar_t, SQL_C_WCHAR> vt_mnemonic;
    Rdbms::CompoundDataType<wchar_t, SQL_C_WCHAR> vt_schema;
    Rdbms::CompoundDataType<wchar_t, SQL_C_WCHAR> vt_description;
    Rdbms::CompoundDataType<wchar_t, SQL_C_WCHAR> vt_active;
    Rdbms::ScalarDataType<TIMESTAMP_STRUCT, SQL_C_TIMESTAMP> vt_created;
    Rdbms::ScalarDataType<TIMESTAMP_STRUCT, SQL_C_TIMESTAMP> vt_updated;
    Rdbms::CompoundDataType<wchar_t, SQL_C_WCHAR> vt_tablespace;
    Rdbms::ScalarDataType<long, SQL_C_SLONG> vt_initial_kb;
    Rdbms::ScalarDataType<long, SQL_C_SLONG> vt_next_kb;
    Rdbms::ScalarDataType<long, SQL_C_SLONG> vt_min_extents;
    Rdbms::ScalarDataType<long, SQL_C_SLONG> vt_max_extents;
    Rdbms::ScalarDataType<long, SQL_C_SLONG> vt_pct_increase;
    Rdbms::ScalarDataType<long, SQL_C_SLONG> vt_build_key;
    Rdbms::ScalarDataType<long, SQL_C_SLONG> vt_update_key;
    Rdbms::CompoundDataType<wchar_t, SQL_C_WCHAR> vt_author;
    Rdbms::CompoundDataType<wchar_t, SQL_C_WCHAR> vt_view_where;
    Rdbms::CompoundDataType<wchar_t, SQL_C_WCHAR> vt_type_ind;
    Rdbms::ScalarDataType<TIMESTAMP_STRUCT, SQL_C_TIMESTAMP> vt_dbcreated_dt;
    Rdbms::ScalarDataType<TIMESTAMP_STRUCT, SQL_C_TIMESTAMP> vt_dbmodified_dt;
    Rdbms::CompoundDataType<wchar_t, SQL_C_WCHAR> vt_post_fix;
    Rdbms::ScalarDataType<long, SQL_C_SLONG> vt_get_key;
    Rdbms::CompoundDataType<wchar_t, SQL_C_WCHAR> vt_artificial_seq;
    Rdbms::CompoundDataType<wchar_t, SQL_C_WCHAR> vt_gen_spec;
    Rdbms::CompoundDataType<wchar_t, SQL_C_WCHAR> vt_where;
    Rdbms::CompoundDataType<wchar_t, SQL_C_WCHAR> vt_attributes;
    Rdbms::ScalarDataType<long, SQL_C_SLONG> vt_pct_free;
    Rdbms::CompoundDataType<wchar_t, SQL_C_WCHAR> vt_buffer_pool_ind;
    Rdbms::CompoundDataType<wchar_t, SQL_C_WCHAR> vt_doc_1;
    Rdbms::CompoundDataType<wchar_t, SQL_C_WCHAR> vt_doc_2;
    Rdbms::CompoundDataType<wchar_t, SQL_C_WCHAR> vt_doc_3;
    Rdbms::CompoundDataType<wchar_t, SQL_C_WCHAR> vt_doc_4;
    Rdbms::CompoundDataType<wchar_t, SQL_C_WCHAR> vt_doc_5;
    Rdbms::CompoundDataType<wchar_t, SQL_C_WCHAR> vt_doc_6;
    Rdbms::CompoundDataType<wchar_t, SQL_C_WCHAR> vt_doc_7;
    Rdbms::CompoundDataType<wchar_t, SQL_C_WCHAR> vt_doc_8;
    Rdbms::CompoundDataType<wchar_t, SQL_C_WCHAR> vt_doc_9;
    Rdbms::CompoundDataType<wchar_t, SQL_C_WCHAR> vt_doc_10;
    Rdbms::CompoundDataType<wchar_t, SQL_C_WCHAR> vt_doc_11;
    Rdbms::CompoundDataType<wchar_t, SQL_C_WCHAR> vt_doc_12;
    Rdbms::CompoundDataType<wchar_t, SQL_C_WCHAR> vt_doc_13;
    Rdbms::CompoundDataType<wchar_t, SQL_C_WCHAR> vt_doc_14;
    Rdbms::CompoundDataType<wchar_t, SQL_C_WCHAR> vt_doc_15;
    Rdbms::CompoundDataType<wchar_t, SQL_C_WCHAR> vt_doc_16;
    Rdbms::CompoundDataType<wchar_t, SQL_C_WCHAR> vt_primary_index_unique;
    Rdbms::CompoundDataType<wchar_t, SQL_C_WCHAR> vt_comments;
    Rdbms::CompoundDataType<wchar_t, SQL_C_WCHAR> vt_lock_mode;
    Rdbms::CompoundDataType<wchar_t, SQL_C_WCHAR> vt_indexspace;

    std::vector<Rdbms::ColumnBinding> GetColumnBindings();
};
} // namespace Quorvelant::Dao
