#pragma once

#include "rdbms/ColumnBinding.h"
#include "rdbms/CompoundDataType.h"
#include "rdbms/ScalarDataType.h"

#include <array>
#include <string>
#include <vector>

namespace Quorvelant::Dao
{
// One column of an object of any kind, from the kind's column table, with the owning object's type and name.
// Members are named after the column name without the kind's column prefix.
class ObjColumnsTableRow
{
public:
    using Integer = Rdbms::ScalarDataType<long, SQL_C_SLONG>;
    using Text = Rdbms::CompoundDataType<wchar_t, SQL_C_WCHAR>;

    Integer obj_key;
    Integer oo_type_key;
    Integer col_key;
    Text oo_name;
    Text col_name;
    Text display_name;
    Text data_type;
    Text nulls_flag;
    Text numeric_flag;
    Text additive_flag;
    Text attribute_flag;
    Text format;
    Text src_table;
    Text src_column;
    Text src_strategy;
    Integer order;
    Text attributes;
    Text transform_type;
    Text transform_model;
    Text transform_code;
    std::array<Text, 16> doc;
    Text primary_index_ind;
    Text default_value;
    Text case_flag;
    Text title;
    Text compress_flag;
    Text compress_value;
    Text comments;
    Text update_flag;
    Text display_type;
    // NULL for the kinds whose column table lacks the column (see GetColumnBindings).
    Text join_flag;
    Text key_type;
    Text pre_join_source;
    Text ind_1;

    // The 49 columns for the column prefix (without its underscore); the load and export column tables lack
    // the join flag and key type, the load column table the pre-join source too, and CAST(NULL AS CHAR)
    // stands in their place. The prefix is compared exactly.
    std::vector<Rdbms::ColumnBinding> GetColumnBindings(const std::wstring& prefix);
};
} // namespace Quorvelant::Dao
