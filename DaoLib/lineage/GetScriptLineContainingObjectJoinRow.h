#pragma once

#include "rdbms/ColumnBinding.h"
#include "rdbms/CompoundDataType.h"
#include "rdbms/ScalarDataType.h"

#include <vector>

namespace Quorvelant::Dao
{
// A matching line of a script.
class GetScriptLineContainingObjectJoinRow
{
public:
    Rdbms::CompoundDataType<wchar_t, SQL_C_WCHAR> sl_line;

    // Select list, bind order and column numbers, in member order.
    std::vector<Rdbms::ColumnBinding> GetColumnBindings();
};
} // namespace Quorvelant::Dao
