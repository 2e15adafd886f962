#pragma once

#include "rdbms/ColumnBinding.h"
#include "rdbms/CompoundDataType.h"
#include "rdbms/ScalarDataType.h"

#include <vector>

namespace Quorvelant::Dao
{
// One attribute of an OLAP dimension, in qv_olap_dim_att.
class OlapDimAttTableRow
{
public:
    Rdbms::ScalarDataType<long, SQL_C_SLONG> oda_att_key;
    Rdbms::ScalarDataType<long, SQL_C_SLONG> oda_obj_key;
    Rdbms::CompoundDataType<wchar_t, SQL_C_WCHAR> oda_att_name;
    Rdbms::CompoundDataType<wchar_t, SQL_C_WCHAR> oda_as_att_name;
    Rdbms::CompoundDataType<wchar_t, SQL_C_WCHAR> oda_description;
    Rdbms::CompoundDataType<wchar_t, SQL_C_WCHAR> oda_hie_display_folder;
    Rdbms::CompoundDataType<wchar_t, SQL_C_WCHAR> oda_hie_enabled_ind;
    Rdbms::CompoundDataType<wchar_t, SQL_C_WCHAR> oda_hie_optimized;
    Rdbms::CompoundDataType<wchar_t, SQL_C_WCHAR> oda_hie_ordered_ind;
    Rdbms::CompoundDataType<wchar_t, SQL_C_WCHAR> oda_hie_visible_ind;
    Rdbms::ScalarDataType<long, SQL_C_SLONG> oda_rollup_col_key;
    Rdbms::ScalarDataType<long, SQL_C_SLONG> oda_rollup_prop_col_key;
    Rdbms::CompoundDataType<wchar_t, SQL_C_WCHAR> oda_default_member;
    Rdbms::ScalarDataType<long, SQL_C_SLONG> oda_dis_bucket_count;
    Rdbms::CompoundDataType<wchar_t, SQL_C_WCHAR> oda_dis_method;
    Rdbms::ScalarDataType<long, SQL_C_SLONG> oda_estimated_count;
    Rdbms::CompoundDataType<wchar_t, SQL_C_WCHAR> oda_grouping;
    Rdbms::CompoundDataType<wchar_t, SQL_C_WCHAR> oda_instance;
    Rdbms::CompoundDataType<wchar_t, SQL_C_WCHAR> oda_aggredatable_ind;
    Rdbms::ScalarDataType<long, SQL_C_SLONG> oda_name_column_key;
    Rdbms::ScalarDataType<long, SQL_C_SLONG> oda_key_column_key;
    Rdbms::CompoundDataType<wchar_t, SQL_C_WCHAR> oda_names_unique_ind;
    Rdbms::CompoundDataType<wchar_t, SQL_C_WCHAR> oda_with_data;
    Rdbms::CompoundDataType<wchar_t, SQL_C_WCHAR> oda_with_data_caption;
    Rdbms::CompoundDataType<wchar_t, SQL_C_WCHAR> oda_naming_template;
    Rdbms::CompoundDataType<wchar_t, SQL_C_WCHAR> oda_order_by;
    Rdbms::ScalarDataType<long, SQL_C_SLONG> oda_order_by_att_key;
    Rdbms::CompoundDataType<wchar_t, SQL_C_WCHAR> oda_root_member_if;
    Rdbms::ScalarDataType<long, SQL_C_SLONG> oda_skip_level_col_key;
    Rdbms::CompoundDataType<wchar_t, SQL_C_WCHAR> oda_type;
    Rdbms::ScalarDataType<long, SQL_C_SLONG> oda_unary_col_key;
    Rdbms::CompoundDataType<wchar_t, SQL_C_WCHAR> oda_usage;
    Rdbms::ScalarDataType<long, SQL_C_SLONG> oda_usage_col_key;
    Rdbms::ScalarDataType<long, SQL_C_SLONG> oda_order;
    Rdbms::CompoundDataType<wchar_t, SQL_C_WCHAR> oda_attributes;
    Rdbms::CompoundDataType<wchar_t, SQL_C_WCHAR> oda_gen_spec;
    Rdbms::ScalarDataType<long, SQL_C_SLONG> oda_value_column_key;

    // Select list, bind order and column numbers, in member order.
    std::vector<Rdbms::ColumnBinding> GetColumnBindings();
};
} // namespace Quorvelant::Dao
