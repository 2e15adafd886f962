#pragma once

#include "rdbms/ColumnBinding.h"
#include "rdbms/CompoundDataType.h"
#include "rdbms/ScalarDataType.h"

#include <vector>

namespace Quorvelant::Dao
{
// An object with its target, a project it is in and a group of that project; NULL where there is none.
class ListObjectsAndProjectsJoinRow
{
public:
    Rdbms::ScalarDataType<long, SQL_C_SLONG> oo_obj_key;
    Rdbms::CompoundDataType<wchar_t, SQL_C_WCHAR> oo_name;
    Rdbms::ScalarDataType<long, SQL_C_SLONG> oo_type_key;
    Rdbms::ScalarDataType<long, SQL_C_SLONG> dt_target_key;
    Rdbms::CompoundDataType<wchar_t, SQL_C_WCHAR> dt_name;
    Rdbms::ScalarDataType<long, SQL_C_SLONG> op_project_key;
    Rdbms::CompoundDataType<wchar_t, SQL_C_WCHAR> op_description;
    Rdbms::ScalarDataType<long, SQL_C_SLONG> og_group_key;
    Rdbms::CompoundDataType<wchar_t, SQL_C_WCHAR> og_description;

    // Select list, bind order and column numbers, in member order.
    std::vector<Rdbms::ColumnBinding> GetColumnBindings();
};
} // namespace Quorvelant::Dao
