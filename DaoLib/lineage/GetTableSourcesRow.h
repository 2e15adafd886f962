#pragma once

#include "rdbms/ColumnBinding.h"
#include "rdbms/CompoundDataType.h"
#include "rdbms/ScalarDataType.h"

#include <vector>

namespace Quorvelant::Dao
{
// A repository object that another object reads from, with the reading (derived) object and the name of its
// update procedure; bound by position.
class GetTableSourcesRow
{
public:
    Rdbms::ScalarDataType<long, SQL_C_SLONG> obj_key;
    Rdbms::ScalarDataType<long, SQL_C_SLONG> obj_type;
    Rdbms::CompoundDataType<wchar_t, SQL_C_WCHAR> table_name;
    Rdbms::CompoundDataType<wchar_t, SQL_C_WCHAR> update_name;
    Rdbms::ScalarDataType<long, SQL_C_SLONG> derived_obj_key;

    // Select list, bind order and column numbers, in member order.
    std::vector<Rdbms::ColumnBinding> GetColumnBindings();
};
} // namespace Quorvelant::Dao
