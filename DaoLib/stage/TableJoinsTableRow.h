#pragma once

#include "rdbms/ColumnBinding.h"
#include "rdbms/CompoundDataType.h"
#include "rdbms/ScalarDataType.h"

#include <vector>

namespace Quorvelant::Dao
{
// One row of qv_table_joins: one pair of joined columns of a parent and a child object.
class TableJoinsTableRow
{
public:
    Rdbms::ScalarDataType<long, SQL_C_SLONG> tj_join_key;
    Rdbms::ScalarDataType<long, SQL_C_SLONG> tj_parent_obj_key;
    Rdbms::ScalarDataType<long, SQL_C_SLONG> tj_parent_obj_type;
    Rdbms::ScalarDataType<long, SQL_C_SLONG> tj_parent_col_key;
    Rdbms::ScalarDataType<long, SQL_C_SLONG> tj_child_obj_key;
    Rdbms::ScalarDataType<long, SQL_C_SLONG> tj_child_obj_type;
    Rdbms::ScalarDataType<long, SQL_C_SLONG> tj_child_col_key;
    Rdbms::ScalarDataType<long, SQL_C_SLONG> tj_join_type;
    Rdbms::ScalarDataType<long, SQL_C_SLONG> tj_part;
    Rdbms::ScalarDataType<long, SQL_C_SLONG> tj_max_part;
    Rdbms::ScalarDataType<long, SQL_C_SLONG> tj_priority;
    Rdbms::CompoundDataType<wchar_t, SQL_C_WCHAR> tj_parent_table;
    Rdbms::CompoundDataType<wchar_t, SQL_C_WCHAR> tj_parent_column;
    Rdbms::CompoundDataType<wchar_t, SQL_C_WCHAR> tj_child_table;
    Rdbms::CompoundDataType<wchar_t, SQL_C_WCHAR> tj_child_column;
    Rdbms::CompoundDataType<wchar_t, SQL_C_WCHAR> tj_options;

    // Select list, bind order and column numbers, in member order.
    std::vector<Rdbms::ColumnBinding> GetColumnBindings();
};
} // namespace Quorvelant::Dao
