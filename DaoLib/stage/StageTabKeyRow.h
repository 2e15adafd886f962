#pragma once

#include "DaoLib/types/ColumnBinding.h"
#include "DaoLib/types/CompoundDataType.h"
#include "DaoLib/types/ScalarDataType.h"

#include <vector>

namespace Quorvelant::Dao
{
// The object key of one stage table.
class StageTabKeyRow
{
public:
    Rdbms::ScalarDataType<long, SQL_C_SLONG> st_obj_key;

    // Select list, bind order and column numbers, in member order.
    std::vector<Rdbms::ColumnBinding> GetColumnBindings();
};
} // namespace Quorvelant::Dao
