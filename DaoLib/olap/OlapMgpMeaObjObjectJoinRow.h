#pragma once

#include "rdbms/ColumnBinding.h"
#include "rdbms/CompoundDataType.h"
#include "rdbms/ScalarDataType.h"

#include <vector>

namespace Quorvelant::Dao
{
// A measure of an OLAP measure group with its object.
class OlapMgpMeaObjObjectJoinRow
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
