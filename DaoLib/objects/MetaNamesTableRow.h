#pragma once

#include "rdbms/ColumnBinding.h"
#include "rdbms/CompoundDataType.h"
#include "rdbms/ScalarDataType.h"

#include <vector>

namespace Quorvelant::Dao
{
// One row of qv_meta_names: the naming of one object kind.
class MetaNamesTableRow
{
public:
    Rdbms::CompoundDataType<wchar_t, SQL_C_WCHAR> mn_object;
    Rdbms::CompoundDataType<wchar_t, SQL_C_WCHAR> mn_default;
    Rdbms::CompoundDataType<wchar_t, SQL_C_WCHAR> mn_prefix;
    Rdbms::CompoundDataType<wchar_t, SQL_C_WCHAR> mn_postfix;
    Rdbms::CompoundDataType<wchar_t, SQL_C_WCHAR> mn_name;

    // Select list, bind order and column numbers, in member order.
    std::vector<Rdbms::ColumnBinding> GetColumnBindings();
};
} // namespace Quorvelant::Dao
