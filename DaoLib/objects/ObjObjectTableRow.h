#pragma once

#include "rdbms/ColumnBinding.h"
#include "rdbms/CompoundDataType.h"
#include "rdbms/ScalarDataType.h"

#include <vector>

namespace Quorvelant::Dao
{
// One row of qv_obj_object, the object catalogue.
class ObjObjectTableRow
{
public:
    Rdbms::ScalarDataType<long, SQL_C_SLONG> oo_obj_key;
    Rdbms::CompoundDataType<wchar_t, SQL_C_WCHAR> oo_name;
    Rdbms::ScalarDataType<long, SQL_C_SLONG> oo_type_key;
    Rdbms::ScalarDataType<long, SQL_C_SLONG> oo_group_key;
    Rdbms::ScalarDataType<long, SQL_C_SLONG> oo_project_key;
    Rdbms::CompoundDataType<wchar_t, SQL_C_WCHAR> oo_schema;
    Rdbms::CompoundDataType<wchar_t, SQL_C_WCHAR> oo_active;
    Rdbms::ScalarDataType<long, SQL_C_SLONG> oo_target_key;

    // Select list, bind order and column numbers, in member order.
    std::vector<Rdbms::ColumnBinding> GetColumnBindings();
};
} // namespace Quorvelant::Dao
