#pragma once

#include "rdbms/ColumnBinding.h"
#include "rdbms/CompoundDataType.h"
#include "rdbms/ScalarDataType.h"

#include <vector>

namespace Quorvelant::Dao
{
// A stage column loaded from a given source column, with its stage table's type and name.
class StageColNameRow
{
public:
    Rdbms::ScalarDataType<long, SQL_C_SLONG> oo_type_key;
    Rdbms::CompoundDataType<wchar_t, SQL_C_WCHAR> oo_name;
    Rdbms::CompoundDataType<wchar_t, SQL_C_WCHAR> sc_col_name;

    // Select list, bind order and column numbers, in member order.
    std::vector<Rdbms::ColumnBinding> GetColumnBindings();
};
} // namespace Quorvelant::Dao
