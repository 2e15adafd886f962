#pragma once

#include "rdbms/ColumnBinding.h"
#include "rdbms/CompoundDataType.h"
#include "rdbms/ScalarDataType.h"

#include <vector>

namespace Quorvelant::Dao
{
// One row of qv_meta_db_functions: a database function of a function set.
class MetaDbFunctionsTableRow
{
public:
    Rdbms::ScalarDataType<long, SQL_C_SLONG> mdf_func_key;
    Rdbms::CompoundDataType<wchar_t, SQL_C_WCHAR> mdf_name;
    Rdbms::CompoundDataType<wchar_t, SQL_C_WCHAR> mdf_set_name;
    Rdbms::CompoundDataType<wchar_t, SQL_C_WCHAR> mdf_db_name;
    Rdbms::CompoundDataType<wchar_t, SQL_C_WCHAR> mdf_group;
    Rdbms::ScalarDataType<long, SQL_C_SLONG> mdf_group_order;
    Rdbms::ScalarDataType<long, SQL_C_SLONG> mdf_func_order;
    Rdbms::CompoundDataType<wchar_t, SQL_C_WCHAR> mdf_description;
    Rdbms::CompoundDataType<wchar_t, SQL_C_WCHAR> mdf_syntax;
    Rdbms::CompoundDataType<wchar_t, SQL_C_WCHAR> mdf_model;
    Rdbms::ScalarDataType<long, SQL_C_SLONG> mdf_def_col_start;
    Rdbms::ScalarDataType<long, SQL_C_SLONG> mdf_def_col_end;
    Rdbms::ScalarDataType<TIMESTAMP_STRUCT, SQL_C_TIMESTAMP> mdf_updated;

    // Select list, bind order and column numbers, in member order.
    std::vector<Rdbms::ColumnBinding> GetColumnBindings();
};
} // namespace Quorvelant::Dao
