#pragma once

#include "rdbms/ColumnBinding.h"
#include "rdbms/CompoundDataType.h"
#include "rdbms/ScalarDataType.h"

#include <vector>

namespace Quorvelant::Dao
{
// One measure of an OLAP measure group, in qv_olap_mgp_mea.
class OlapMgpMeaTableRow
{
public:
    Rdbms::ScalarDataType<long, SQL_C_SLONG> omm_obj_key;
    Rdbms::ScalarDataType<long, SQL_C_SLONG> omm_mgp_key;
    Rdbms::ScalarDataType<long, SQL_C_SLONG> omm_mea_key;
    Rdbms::CompoundDataType<wchar_t, SQL_C_WCHAR> omm_name;
    Rdbms::CompoundDataType<wchar_t, SQL_C_WCHAR> omm_description;
    Rdbms::CompoundDataType<wchar_t, SQL_C_WCHAR> omm_aggregate_function;
    Rdbms::CompoundDataType<wchar_t, SQL_C_WCHAR> omm_data_type;
    Rdbms::CompoundDataType<wchar_t, SQL_C_WCHAR> omm_display_folder;
    Rdbms::CompoundDataType<wchar_t, SQL_C_WCHAR> omm_display_format;
    Rdbms::CompoundDataType<wchar_t, SQL_C_WCHAR> omm_mea_expression;
    Rdbms::CompoundDataType<wchar_t, SQL_C_WCHAR> omm_source_binding;
    Rdbms::CompoundDataType<wchar_t, SQL_C_WCHAR> omm_source_table;
    Rdbms::CompoundDataType<wchar_t, SQL_C_WCHAR> omm_source_column;
    Rdbms::CompoundDataType<wchar_t, SQL_C_WCHAR> omm_source_data_type;
    Rdbms::ScalarDataType<long, SQL_C_SLONG> omm_source_data_size;
    Rdbms::CompoundDataType<wchar_t, SQL_C_WCHAR> omm_source_null;
    Rdbms::CompoundDataType<wchar_t, SQL_C_WCHAR> omm_source_collation;
    Rdbms::CompoundDataType<wchar_t, SQL_C_WCHAR> omm_source_format;
    Rdbms::CompoundDataType<wchar_t, SQL_C_WCHAR> omm_source_bad_xml;
    Rdbms::CompoundDataType<wchar_t, SQL_C_WCHAR> omm_source_mime_type;
    Rdbms::CompoundDataType<wchar_t, SQL_C_WCHAR> omm_source_trimming;
    Rdbms::CompoundDataType<wchar_t, SQL_C_WCHAR> omm_visible_ind;
    Rdbms::CompoundDataType<wchar_t, SQL_C_WCHAR> omm_attributes;
    Rdbms::CompoundDataType<wchar_t, SQL_C_WCHAR> omm_gen_spec;
    Rdbms::ScalarDataType<long, SQL_C_SLONG> omm_order;
    Rdbms::CompoundDataType<wchar_t, SQL_C_WCHAR> omm_doc_1;
    Rdbms::CompoundDataType<wchar_t, SQL_C_WCHAR> omm_doc_2;
    Rdbms::CompoundDataType<wchar_t, SQL_C_WCHAR> omm_doc_3;
    Rdbms::CompoundDataType<wchar_t, SQL_C_WCHAR> omm_doc_4;
    Rdbms::CompoundDataType<wchar_t, SQL_C_WCHAR> omm_doc_5;
    Rdbms::CompoundDataType<wchar_t, SQL_C_WCHAR> omm_doc_6;
    Rdbms::CompoundDataType<wchar_t, SQL_C_WCHAR> omm_doc_7;
    Rdbms::CompoundDataType<wchar_t, SQL_C_WCHAR> omm_doc_8;
    Rdbms::CompoundDataType<wchar_t, SQL_C_WCHAR> omm_doc_9;
    Rdbms::CompoundDataType<wchar_t, SQL_C_WCHAR> omm_doc_10;
    Rdbms::CompoundDataType<wchar_t, SQL_C_WCHAR> omm_doc_11;
    Rdbms::CompoundDataType<wchar_t, SQL_C_WCHAR> omm_doc_12;
    Rdbms::CompoundDataType<wchar_t, SQL_C_WCHAR> omm_doc_13;
    Rdbms::CompoundDataType<wchar_t, SQL_C_WCHAR> omm_doc_14;
    Rdbms::CompoundDataType<wchar_t, SQL_C_WCHAR> omm_doc_15;
    Rdbms::CompoundDataType<wchar_t, SQL_C_WCHAR> omm_doc_16;

    // Select list, bind order and column numbers, in member order.
    std::vector<Rdbms::ColumnBinding> GetColumnBindings();
};
} // namespace Quorvelant::Dao
