#pragma once

#include "rdbms/ColumnBinding.h"
#include "rdbms/CompoundDataType.h"
#include "rdbms/ScalarDataType.h"

#include <vector>

namespace Quorvelant::Dao
{
// An object of one kind with its table name and short name; bound by position.
class ShortNameJoinRow
{
public:
    Rdbms::ScalarDataType<long, SQL_C_SLONG> oo_obj_key;
    Rdbms::ScalarDataType<long, SQL_C_SLONG> oo_type_key;
    Rdbms::CompoundDataType<wchar_t, SQL_C_WCHAR> qv_ZA_table_name;
    Rdbms::CompoundDataType<wchar_t, SQL_C_WCHAR> qv_ZA_short_name;

    // Select list, bind order and column numbers, in member order.
    std::vector<Rdbms::ColumnBinding> GetColumnBindings();
};
} // namespace Quorvelant::Dao
