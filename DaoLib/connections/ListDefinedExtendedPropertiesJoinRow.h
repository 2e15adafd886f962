#pragma once

#include "rdbms/ColumnBinding.h"
#include "rdbms/CompoundDataType.h"
#include "rdbms/ScalarDataType.h"

#include <vector>

namespace Quorvelant::Dao
{
// A definition and an object that carries a value for it where the definition is enabled for the object.
class ListDefinedExtendedPropertiesJoinRow
{
public:
    Rdbms::CompoundDataType<wchar_t, SQL_C_WCHAR> epd_variable_name;
    Rdbms::CompoundDataType<wchar_t, SQL_C_WCHAR> epd_display_name;
    Rdbms::ScalarDataType<long, SQL_C_SLONG> oo_type_key;
    Rdbms::CompoundDataType<wchar_t, SQL_C_WCHAR> oo_name;

    // Select list, bind order and column numbers, in member order.
    std::vector<Rdbms::ColumnBinding> GetColumnBindings();
};
} // namespace Quorvelant::Dao
