#pragma once

#include "rdbms/ColumnBinding.h"
#include "rdbms/CompoundDataType.h"
#include "rdbms/ScalarDataType.h"

#include <vector>

namespace Quorvelant::Dao
{
// One row of qv_index_col_v: an index column as one version held it.
class IndexColVTableRow
{
public:
    Rdbms::ScalarDataType<long, SQL_C_SLONG> ic_version_no;
    Rdbms::ScalarDataType<long, SQL_C_SLONG> ic_obj_key;
    Rdbms::ScalarDataType<long, SQL_C_SLONG> ic_index_key;
    Rdbms::ScalarDataType<long, SQL_C_SLONG> ic_column_no;
    Rdbms::CompoundDataType<wchar_t, SQL_C_WCHAR> ic_column;
    Rdbms::CompoundDataType<wchar_t, SQL_C_WCHAR> ic_foreign_table;
    Rdbms::CompoundDataType<wchar_t, SQL_C_WCHAR> ic_foreign_column;
    Rdbms::CompoundDataType<wchar_t, SQL_C_WCHAR> ic_column_order;
    Rdbms::CompoundDataType<wchar_t, SQL_C_WCHAR> ic_table;
    Rdbms::CompoundDataType<wchar_t, SQL_C_WCHAR> ic_include_flag;

    // Select list, bind order and column numbers, in member order.
    std::vector<Rdbms::ColumnBinding> GetColumnBindings();
};
} // namespace Quorvelant::Dao
