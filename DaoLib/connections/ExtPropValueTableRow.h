#pragma once

#include "rdbms/ColumnBinding.h"
#include "rdbms/CompoundDataType.h"
#include "rdbms/ScalarDataType.h"

#include <vector>

namespace Quorvelant::Dao
{
// One row of qv_ext_prop_value: the value an object carries for an extended property.
class ExtPropValueTableRow
{
public:
    Rdbms::ScalarDataType<long, SQL_C_SLONG> epv_def_key;
    Rdbms::ScalarDataType<long, SQL_C_SLONG> epv_obj_key;
    Rdbms::CompoundDataType<wchar_t, SQL_C_WCHAR> epv_value;

    // Select list, bind order and column numbers, in member order.
    std::vector<Rdbms::ColumnBinding> GetColumnBindings();
};
} // namespace Quorvelant::Dao
