#pragma once

#include "rdbms/ColumnBinding.h"
#include "rdbms/CompoundDataType.h"
#include "rdbms/ScalarDataType.h"

#include <vector>

namespace Quorvelant::Dao
{
// One row of qv_join_col: a column of a join table.
class JoinColTableRow
{
public:
    Rdbms::ScalarDataType<long, SQL_C_SLONG> jc_obj_key;
    Rdbms::ScalarDataType<long, SQL_C_SLONG> jc_col_key;
    Rdbms::CompoundDataType<wchar_t, SQL_C_WCHAR> jc_col_name;
    Rdbms::CompoundDataType<wchar_t, SQL_C_WCHAR> jc_display_name;
    Rdbms::CompoundDataType<wchar_t, SQL_C_WCHAR> jc_data_type;
    Rdbms::CompoundDataType<wchar_t, SQL_C_WCHAR> jc_nulls_flag;
    Rdbms::CompoundDataType<wchar_t, SQL_C_WCHAR> jc_numeric_flag;
    Rdbms::CompoundDataType<wchar_t, SQL_C_WCHAR> jc_additive_flag;
    Rdbms::CompoundDataType<wchar_t, SQL_C_WCHAR> jc_attribute_flag;
    Rdbms::CompoundDataType<wchar_t, SQL_C_WCHAR> jc_join_flag;
    Rdbms::CompoundDataType<wchar_t, SQL_C_WCHAR> jc_eul_flag;
    Rdbms::CompoundDataType<wchar_t, SQL_C_WCHAR> jc_format;
    Rdbms::CompoundDataType<wchar_t, SQL_C_WCHAR> jc_src_table;
    Rdbms::CompoundDataType<wchar_t, SQL_C_WCHAR> jc_src_column;
    Rdbms::CompoundDataType<wchar_t, SQL_C_WCHAR> jc_src_strategy;
    Rdbms::ScalarDataType<long, SQL_C_SLONG> jc_order;
    Rdbms::CompoundDataType<wchar_t, SQL_C_WCHAR> jc_col_type;
    Rdbms::CompoundDataType<wchar_t, SQL_C_WCHAR> jc_key_type;
    Rdbms::CompoundDataType<wchar_t, SQL_C_WCHAR> jc_default_value;
    Rdbms::CompoundDataType<wchar_t, SQL_C_WCHAR> jc_business_key_ind;
    Rdbms::CompoundDataType<wchar_t, SQL_C_WCHAR> jc_artificial_key_ind;
    Rdbms::CompoundDataType<wchar_t, SQL_C_WCHAR> jc_attributes;
    Rdbms::CompoundDataType<wchar_t, SQL_C_WCHAR> jc_transform_type;
    Rdbms::CompoundDataType<wchar_t, SQL_C_WCHAR> jc_transform_model;
    Rdbms::CompoundDataType<wchar_t, SQL_C_WCHAR> jc_transform_code;
    Rdbms::CompoundDataType<wchar_t, SQL_C_WCHAR> jc_doc_1;
    Rdbms::CompoundDataType<wchar_t, SQL_C_WCHAR> jc_doc_2;
    Rdbms::CompoundDataType<wchar_t, SQL_C_WCHAR> jc_doc_3;
    Rdbms::CompoundDataType<wchar_t, SQL_C_WCHAR> jc_doc_4;
    Rdbms::CompoundDataType<wchar_t, SQL_C_WCHAR> jc_doc_5;
    Rdbms::CompoundDataType<wchar_t, SQL_C_WCHAR> jc_doc_6;
    Rdbms::CompoundDataType<wchar_t, SQL_C_WCHAR> jc_doc_7;
    Rdbms::CompoundDataType<wchar_t, SQL_C_WCHAR> jc_doc_8;
    Rdbms::CompoundDataType<wchar_t, SQL_C_WCHAR> jc_doc_9;
    Rdbms::CompoundDataType<wchar_t, SQL_C_WCHAR> jc_doc_10;
    Rdbms::CompoundDataType<wchar_t, SQL_C_WCHAR> jc_doc_11;
    Rdbms::CompoundDataType<wchar_t, SQL_C_WCHAR> jc_doc_12;
    Rdbms::CompoundDataType<wchar_t, SQL_C_WCHAR> jc_doc_13;
    Rdbms::CompoundDataType<wchar_t, SQL_C_WCHAR> jc_doc_14;
    Rdbms::CompoundDataType<wchar_t, SQL_C_WCHAR> jc_doc_15;
    Rdbms::CompoundDataType<wchar_t, SQL_C_WCHAR> jc_doc_16;
    Rdbms::CompoundDataType<wchar_t, SQL_C_WCHAR> jc_sum_flag;
    Rdbms::CompoundDataType<wchar_t, SQL_C_WCHAR> jc_count_flag;
    Rdbms::CompoundDataType<wchar_t, SQL_C_WCHAR> jc_group_flag;
    Rdbms::ScalarDataType<long, SQL_C_SLONG> jc_order_by;
    Rdbms::CompoundDataType<wchar_t, SQL_C_WCHAR> jc_primary_index_ind;
    Rdbms::CompoundDataType<wchar_t, SQL_C_WCHAR> jc_case_flag;
    Rdbms::CompoundDataType<wchar_t, SQL_C_WCHAR> jc_title;
    Rdbms::CompoundDataType<wchar_t, SQL_C_WCHAR> jc_compress_flag;
    Rdbms::CompoundDataType<wchar_t, SQL_C_WCHAR> jc_compress_value;
    Rdbms::CompoundDataType<wchar_t, SQL_C_WCHAR> jc_comments;
    Rdbms::CompoundDataType<wchar_t, SQL_C_WCHAR> jc_update_flag;
    Rdbms::CompoundDataType<wchar_t, SQL_C_WCHAR> jc_display_type;
    Rdbms::CompoundDataType<wchar_t, SQL_C_WCHAR> jc_pre_join_source;
    Rdbms::CompoundDataType<wchar_t, SQL_C_WCHAR> jc_ind_1;

    // Select list, bind order and column numbers, in member order.
    std::vector<Rdbms::ColumnBinding> GetColumnBindings();
};
} // namespace Quorvelant::Dao
