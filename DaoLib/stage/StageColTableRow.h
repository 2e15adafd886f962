#pragma once

#include "rdbms/ColumnBinding.h"
#include "rdbms/CompoundDataType.h"
#include "rdbms/ScalarDataType.h"

#include <vector>

namespace Quorvelant::Dao
{
// One row of qv_stage_col: a column of a stage table.
class StageColTableRow
{
public:
    Rdbms::ScalarDataType<long, SQL_C_SLONG> sc_obj_key;
    Rdbms::ScalarDataType<long, SQL_C_SLONG> sc_col_key;
    Rdbms::CompoundDataType<wchar_t, SQL_C_WCHAR> sc_col_name;
    Rdbms::CompoundDataType<wchar_t, SQL_C_WCHAR> sc_display_name;
    Rdbms::CompoundDataType<wchar_t, SQL_C_WCHAR> sc_data_type;
    Rdbms::CompoundDataType<wchar_t, SQL_C_WCHAR> sc_nulls_flag;
    Rdbms::CompoundDataType<wchar_t, SQL_C_WCHAR> sc_numeric_flag;
    Rdbms::CompoundDataType<wchar_t, SQL_C_WCHAR> sc_additive_flag;
    Rdbms::CompoundDataType<wchar_t, SQL_C_WCHAR> sc_attribute_flag;
    Rdbms::CompoundDataType<wchar_t, SQL_C_WCHAR> sc_format;
    Rdbms::CompoundDataType<wchar_t, SQL_C_WCHAR> sc_src_table;
    Rdbms::CompoundDataType<wchar_t, SQL_C_WCHAR> sc_src_column;
    Rdbms::CompoundDataType<wchar_t, SQL_C_WCHAR> sc_src_strategy;
    Rdbms::ScalarDataType<long, SQL_C_SLONG> sc_order;
    Rdbms::CompoundDataType<wchar_t, SQL_C_WCHAR> sc_key_type;
    Rdbms::CompoundDataType<wchar_t, SQL_C_WCHAR> sc_join_flag;
    Rdbms::CompoundDataType<wchar_t, SQL_C_WCHAR> sc_business_key_ind;
    Rdbms::CompoundDataType<wchar_t, SQL_C_WCHAR> sc_attributes;
    Rdbms::CompoundDataType<wchar_t, SQL_C_WCHAR> sc_transform_type;
    Rdbms::CompoundDataType<wchar_t, SQL_C_WCHAR> sc_transform_model;
    Rdbms::CompoundDataType<wchar_t, SQL_C_WCHAR> sc_transform_code;
    Rdbms::CompoundDataType<wchar_t, SQL_C_WCHAR> sc_doc_1;
    Rdbms::CompoundDataType<wchar_t, SQL_C_WCHAR> sc_doc_2;
    Rdbms::CompoundDataType<wchar_t, SQL_C_WCHAR> sc_doc_3;
    Rdbms::CompoundDataType<wchar_t, SQL_C_WCHAR> sc_doc_4;
    Rdbms::CompoundDataType<wchar_t, SQL_C_WCHAR> sc_doc_5;
    Rdbms::CompoundDataType<wchar_t, SQL_C_WCHAR> sc_doc_6;
    Rdbms::CompoundDataType<wchar_t, SQL_C_WCHAR> sc_doc_7;
    Rdbms::CompoundDataType<wchar_t, SQL_C_WCHAR> sc_doc_8;
    Rdbms::CompoundDataType<wchar_t, SQL_C_WCHAR> sc_doc_9;
    Rdbms::CompoundDataType<wchar_t, SQL_C_WCHAR> sc_doc_10;
    Rdbms::CompoundDataType<wchar_t, SQL_C_WCHAR> sc_doc_11;
    Rdbms::CompoundDataType<wchar_t, SQL_C_WCHAR> sc_doc_12;
    Rdbms::CompoundDataType<wchar_t, SQL_C_WCHAR> sc_doc_13;
    Rdbms::CompoundDataType<wchar_t, SQL_C_WCHAR> sc_doc_14;
    Rdbms::CompoundDataType<wchar_t, SQL_C_WCHAR> sc_doc_15;
    Rdbms::CompoundDataType<wchar_t, SQL_C_WCHAR> sc_doc_16;
    Rdbms::CompoundDataType<wchar_t, SQL_C_WCHAR> sc_primary_index_ind;
    Rdbms::CompoundDataType<wchar_t, SQL_C_WCHAR> sc_default_value;
    Rdbms::CompoundDataType<wchar_t, SQL_C_WCHAR> sc_case_flag;
    Rdbms::CompoundDataType<wchar_t, SQL_C_WCHAR> sc_title;
    Rdbms::CompoundDataType<wchar_t, SQL_C_WCHAR> sc_compress_flag;
    Rdbms::CompoundDataType<wchar_t, SQL_C_WCHAR> sc_compress_value;
    Rdbms::CompoundDataType<wchar_t, SQL_C_WCHAR> sc_comments;
    Rdbms::CompoundDataType<wchar_t, SQL_C_WCHAR> sc_col_type;
    Rdbms::CompoundDataType<wchar_t, SQL_C_WCHAR> sc_update_flag;
    Rdbms::CompoundDataType<wchar_t, SQL_C_WCHAR> sc_display_type;
    Rdbms::CompoundDataType<wchar_t, SQL_C_WCHAR> sc_pre_join_source;
    Rdbms::CompoundDataType<wchar_t, SQL_C_WCHAR> sc_ind_1;

    // Select list, bind order and column numbers, in member order.
    std::vector<Rdbms::ColumnBinding> GetColumnBindings();
};
} // namespace Quorvelant::Dao
