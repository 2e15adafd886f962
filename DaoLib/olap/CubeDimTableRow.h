#pragma once

#include "rdbms/ColumnBinding.h"
#include "rdbms/CompoundDataType.h"
#include "rdbms/ScalarDataType.h"

#include <vector>

namespace Quorvelant::Dao
{
// One dimension of a cube, in qv_cube_dim.
class CubeDimTableRow
{
public:
    Rdbms::ScalarDataType<long, SQL_C_SLONG> cd_dim_key;
    Rdbms::ScalarDataType<long, SQL_C_SLONG> cd_db_key;
    Rdbms::ScalarDataType<long, SQL_C_SLONG> cd_src_key;
    Rdbms::ScalarDataType<long, SQL_C_SLONG> cd_src_dim_key;
    Rdbms::ScalarDataType<long, SQL_C_SLONG> cd_obj_key;
    Rdbms::CompoundDataType<wchar_t, SQL_C_WCHAR> cd_dim_name;
    Rdbms::CompoundDataType<wchar_t, SQL_C_WCHAR> cd_key_column;
    Rdbms::CompoundDataType<wchar_t, SQL_C_WCHAR> cd_description;
    Rdbms::CompoundDataType<wchar_t, SQL_C_WCHAR> cd_source_table;
    Rdbms::CompoundDataType<wchar_t, SQL_C_WCHAR> cd_source_column;
    Rdbms::CompoundDataType<wchar_t, SQL_C_WCHAR> cd_all_level_ind;
    Rdbms::CompoundDataType<wchar_t, SQL_C_WCHAR> cd_all_caption;
    Rdbms::CompoundDataType<wchar_t, SQL_C_WCHAR> cd_type;
    Rdbms::CompoundDataType<wchar_t, SQL_C_WCHAR> cd_default_member;
    Rdbms::CompoundDataType<wchar_t, SQL_C_WCHAR> cd_depends_on;
    Rdbms::CompoundDataType<wchar_t, SQL_C_WCHAR> cd_changing_ind;
    Rdbms::CompoundDataType<wchar_t, SQL_C_WCHAR> cd_write_ind;
    Rdbms::CompoundDataType<wchar_t, SQL_C_WCHAR> cd_member_keys_unique_ind;
    Rdbms::CompoundDataType<wchar_t, SQL_C_WCHAR> cd_member_names_unique_ind;
    Rdbms::CompoundDataType<wchar_t, SQL_C_WCHAR> cd_allow_dup_names_ind;
    Rdbms::CompoundDataType<wchar_t, SQL_C_WCHAR> cd_source_table_filter;
    Rdbms::CompoundDataType<wchar_t, SQL_C_WCHAR> cd_storage_mode;
    Rdbms::CompoundDataType<wchar_t, SQL_C_WCHAR> cd_real_time_update_ind;
    Rdbms::CompoundDataType<wchar_t, SQL_C_WCHAR> cd_virtual_ind;
    Rdbms::CompoundDataType<wchar_t, SQL_C_WCHAR> cd_all_member_formula;
    Rdbms::ScalarDataType<TIMESTAMP_STRUCT, SQL_C_TIMESTAMP> cd_processed;
    Rdbms::ScalarDataType<TIMESTAMP_STRUCT, SQL_C_TIMESTAMP> cd_created;
    Rdbms::ScalarDataType<TIMESTAMP_STRUCT, SQL_C_TIMESTAMP> cd_updated;
    Rdbms::CompoundDataType<wchar_t, SQL_C_WCHAR> cd_status;
    Rdbms::CompoundDataType<wchar_t, SQL_C_WCHAR> cd_process_method;
    Rdbms::CompoundDataType<wchar_t, SQL_C_WCHAR> cd_attributes;
    Rdbms::CompoundDataType<wchar_t, SQL_C_WCHAR> cd_gen_spec;
    Rdbms::CompoundDataType<wchar_t, SQL_C_WCHAR> cd_doc_1;
    Rdbms::CompoundDataType<wchar_t, SQL_C_WCHAR> cd_doc_2;
    Rdbms::CompoundDataType<wchar_t, SQL_C_WCHAR> cd_doc_3;
    Rdbms::CompoundDataType<wchar_t, SQL_C_WCHAR> cd_doc_4;
    Rdbms::CompoundDataType<wchar_t, SQL_C_WCHAR> cd_doc_5;
    Rdbms::CompoundDataType<wchar_t, SQL_C_WCHAR> cd_doc_6;
    Rdbms::CompoundDataType<wchar_t, SQL_C_WCHAR> cd_doc_7;
    Rdbms::CompoundDataType<wchar_t, SQL_C_WCHAR> cd_doc_8;
    Rdbms::ScalarDataType<long, SQL_C_SLONG> cd_order;
    Rdbms::CompoundDataType<wchar_t, SQL_C_WCHAR> cd_doc_9;
    Rdbms::CompoundDataType<wchar_t, SQL_C_WCHAR> cd_doc_10;
    Rdbms::CompoundDataType<wchar_t, SQL_C_WCHAR> cd_doc_11;
    Rdbms::CompoundDataType<wchar_t, SQL_C_WCHAR> cd_doc_12;
    Rdbms::CompoundDataType<wchar_t, SQL_C_WCHAR> cd_doc_13;
    Rdbms::CompoundDataType<wchar_t, SQL_C_WCHAR> cd_doc_14;
    Rdbms::CompoundDataType<wchar_t, SQL_C_WCHAR> cd_doc_15;
    Rdbms::CompoundDataType<wchar_t, SQL_C_WCHAR> cd_doc_16;

    // Select list, bind order and column numbers, in member order.
    std::vector<Rdbms::ColumnBinding> GetColumnBindings();
};
} // namespace Quorvelant::Dao
