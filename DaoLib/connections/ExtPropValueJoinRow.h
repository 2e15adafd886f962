#pragma once

#include "rdbms/ColumnBinding.h"
#include "rdbms/CompoundDataType.h"
#include "rdbms/ScalarDataType.h"

#include <vector>

namespace Quorvelant::Dao
{
// One enabled extended property with the value an object carries for it (NULL value and name when it
// carries none) and the name of that object. epd_mask "Y" marks a secret value.
class ExtPropValueJoinRow
{
public:
    Rdbms::ScalarDataType<long, SQL_C_SLONG> epd_key;
    Rdbms::CompoundDataType<wchar_t, SQL_C_WCHAR> epd_variable_name;
    Rdbms::CompoundDataType<wchar_t, SQL_C_WCHAR> epd_display_name;
    Rdbms::CompoundDataType<wchar_t, SQL_C_WCHAR> epd_desc;
    Rdbms::CompoundDataType<wchar_t, SQL_C_WCHAR> epv_value;
    Rdbms::CompoundDataType<wchar_t, SQL_C_WCHAR> epd_mask;
    Rdbms::CompoundDataType<wchar_t, SQL_C_WCHAR> oo_name;

    // Bind order and column numbers, in member order; the statement writes its own select list.
    std::vector<Rdbms::ColumnBinding> GetColumnBindings();
};
} // namespace Quorvelant::Dao
