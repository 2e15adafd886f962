#pragma once

#include "rdbms/ColumnBinding.h"
#include "rdbms/CompoundDataType.h"
#include "rdbms/ScalarDataType.h"

#include <vector>

namespace Quorvelant::Dao
{
// One row of qv_ext_prop_def: the definition of an extended property.
class ExtPropDefTableRow
{
public:
    Rdbms::ScalarDataType<long, SQL_C_SLONG> epd_key;
    Rdbms::CompoundDataType<wchar_t, SQL_C_WCHAR> epd_variable_name;
    Rdbms::CompoundDataType<wchar_t, SQL_C_WCHAR> epd_display_name;
    Rdbms::CompoundDataType<wchar_t, SQL_C_WCHAR> epd_desc;
    Rdbms::CompoundDataType<wchar_t, SQL_C_WCHAR> epd_mask;
    Rdbms::ScalarDataType<long, SQL_C_SLONG> epd_order;

    // Select list, bind order and column numbers, in member order.
    std::vector<Rdbms::ColumnBinding> GetColumnBindings();
};
} // namespace Quorvelant::Dao
