#pragma once

#include "rdbms/ColumnBinding.h"
#include "rdbms/CompoundDataType.h"
#include "rdbms/ScalarDataType.h"

#include <vector>

namespace Quorvelant::Dao
{
// An OLAP measure sourced from a warehouse column, with its measure group's object.
class ListOlapCubeMeasuresWithNameJoinRow
{
public:
    Rdbms::ScalarDataType<long, SQL_C_SLONG> omm_obj_key;
    Rdbms::ScalarDataType<long, SQL_C_SLONG> oo_type_key;
    Rdbms::CompoundDataType<wchar_t, SQL_C_WCHAR> oo_name;
    Rdbms::CompoundDataType<wchar_t, SQL_C_WCHAR> omm_name;

    // Select list, bind order and column numbers, in member order.
    std::vector<Rdbms::ColumnBinding> GetColumnBindings();
};
} // namespace Quorvelant::Dao
