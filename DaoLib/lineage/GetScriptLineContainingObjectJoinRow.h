#pragma once

#include "DaoLib/types/ColumnBinding.h"
#include "DaoLib/types/CompoundDataType.h"
#include "DaoLib/types/ScalarDataType.h"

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
