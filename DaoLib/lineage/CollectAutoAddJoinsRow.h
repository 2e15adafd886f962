#pragma once

#include "rdbms/ColumnBinding.h"
#include "rdbms/CompoundDataType.h"
#include "rdbms/ScalarDataType.h"

#include <vector>

namespace Quorvelant::Dao
{
// A table object whose generation text asks for joins to be added automatically; bound by position.
class CollectAutoAddJoinsRow
{
public:
    Rdbms::ScalarDataType<long, SQL_C_SLONG> obj_key;
    Rdbms::ScalarDataType<long, SQL_C_SLONG> obj_type;
    Rdbms::CompoundDataType<wchar_t, SQL_C_WCHAR> obj_name;
    Rdbms::CompoundDataType<wchar_t, SQL_C_WCHAR> gen_spec;
    Rdbms::CompoundDataType<wchar_t, SQL_C_WCHAR> update_name;

    // Select list, bind order and column numbers, in member order.
    std::vector<Rdbms::ColumnBinding> GetColumnBindings();
};
} // namespace Quorvelant::Dao
