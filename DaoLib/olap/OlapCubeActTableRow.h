#pragma once

#include "rdbms/ColumnBinding.h"
#include "rdbms/CompoundDataType.h"
#include "rdbms/ScalarDataType.h"

#include <vector>

namespace Quorvelant::Dao
{
// One action of an OLAP cube, in qv_olap_cube_act.
class OlapCubeActTableRow
{
public:
    Rdbms::ScalarDataType<long, SQL_C_SLONG> oca_obj_key;
    Rdbms::ScalarDataType<long, SQL_C_SLONG> oca_mgp_key;
    Rdbms::ScalarDataType<long, SQL_C_SLONG> oca_act_key;
    Rdbms::CompoundDataType<wchar_t, SQL_C_WCHAR> oca_name;
    Rdbms::CompoundDataType<wchar_t, SQL_C_WCHAR> oca_description;
    Rdbms::CompoundDataType<wchar_t, SQL_C_WCHAR> oca_type_ind;
    Rdbms::CompoundDataType<wchar_t, SQL_C_WCHAR> oca_target_type;
    Rdbms::CompoundDataType<wchar_t, SQL_C_WCHAR> oca_target_object;
    Rdbms::ScalarDataType<long, SQL_C_SLONG> oca_target_dim_key;
    Rdbms::ScalarDataType<long, SQL_C_SLONG> oca_target_hie_key;
    Rdbms::ScalarDataType<long, SQL_C_SLONG> oca_target_level_key;
    Rdbms::ScalarDataType<long, SQL_C_SLONG> oca_target_att_key;
    Rdbms::CompoundDataType<wchar_t, SQL_C_WCHAR> oca_condition;
    Rdbms::CompoundDataType<wchar_t, SQL_C_WCHAR> oca_act_type;
    Rdbms::CompoundDataType<wchar_t, SQL_C_WCHAR> oca_act_expression;
    Rdbms::CompoundDataType<wchar_t, SQL_C_WCHAR> oca_invokation;
    Rdbms::CompoundDataType<wchar_t, SQL_C_WCHAR> oca_application;
    Rdbms::CompoundDataType<wchar_t, SQL_C_WCHAR> oca_caption;
    Rdbms::CompoundDataType<wchar_t, SQL_C_WCHAR> oca_caption_mdx_ind;
    Rdbms::CompoundDataType<wchar_t, SQL_C_WCHAR> oca_default_ind;
    Rdbms::ScalarDataType<long, SQL_C_SLONG> oca_max_rows;
    Rdbms::CompoundDataType<wchar_t, SQL_C_WCHAR> oca_server_name;
    Rdbms::CompoundDataType<wchar_t, SQL_C_WCHAR> oca_report_path;
    Rdbms::CompoundDataType<wchar_t, SQL_C_WCHAR> oca_report_format;
    Rdbms::CompoundDataType<wchar_t, SQL_C_WCHAR> oca_attributes;
    Rdbms::CompoundDataType<wchar_t, SQL_C_WCHAR> oca_gen_spec;
    Rdbms::ScalarDataType<long, SQL_C_SLONG> oca_order;
    Rdbms::CompoundDataType<wchar_t, SQL_C_WCHAR> oca_doc_1;
    Rdbms::CompoundDataType<wchar_t, SQL_C_WCHAR> oca_doc_2;
    Rdbms::CompoundDataType<wchar_t, SQL_C_WCHAR> oca_doc_3;
    Rdbms::CompoundDataType<wchar_t, SQL_C_WCHAR> oca_doc_4;
    Rdbms::CompoundDataType<wchar_t, SQL_C_WCHAR> oca_doc_5;
    Rdbms::CompoundDataType<wchar_t, SQL_C_WCHAR> oca_doc_6;
    Rdbms::CompoundDataType<wchar_t, SQL_C_WCHAR> oca_doc_7;
    Rdbms::CompoundDataType<wchar_t, SQL_C_WCHAR> oca_doc_8;
    Rdbms::CompoundDataType<wchar_t, SQL_C_WCHAR> oca_doc_9;
    Rdbms::CompoundDataType<wchar_t, SQL_C_WCHAR> oca_doc_10;
    Rdbms::CompoundDataType<wchar_t, SQL_C_WCHAR> oca_doc_11;
    Rdbms::CompoundDataType<wchar_t, SQL_C_WCHAR> oca_doc_12;
    Rdbms::CompoundDataType<wchar_t, SQL_C_WCHAR> oca_doc_13;
    Rdbms::CompoundDataType<wchar_t, SQL_C_WCHAR> oca_doc_14;
    Rdbms::CompoundDataType<wchar_t, SQL_C_WCHAR> oca_doc_15;
    Rdbms::CompoundDataType<wchar_t, SQL_C_WCHAR> oca_doc_16;

    // Select list, bind order and column numbers, in member order.
    std::vector<Rdbms::ColumnBinding> GetColumnBindings();
};
} // namespace Quorvelant::Dao
