#pragma once

#include "rdbms/ColumnBinding.h"
#include "rdbms/CompoundDataType.h"
#include "rdbms/ScalarDataType.h"

#include <vector>

namespace Quorvelant::Dao
{
// A load column sourced from a warehouse column, with the object that bears the source table's name.
class ListLoadTablesLoadingFromDwJoinRow
{
public:
    Rdbms::ScalarDataType<long, SQL_C_SLONG> oo_obj_key;
    Rdbms::ScalarDataType<long, SQL_C_SLONG> oo_type_key;
    Rdbms::CompoundDataType<wchar_t, SQL_C_WCHAR> oo_name;
    Rdbms::CompoundDataType<wchar_t, SQL_C_WCHAR> lc_col_name;

    // Select list, bind order and column numbers, in member order.
    std::vector<Rdbms::ColumnBinding> GetColumnBindings();
};
} // namespace Quorvelant::Dao
