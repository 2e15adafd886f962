#pragma once

#include "rdbms/ColumnBinding.h"
#include "rdbms/CompoundDataType.h"
#include "rdbms/ScalarDataType.h"

#include <vector>

namespace Quorvelant::Dao
{
// A source table of the columns of a join table.
class JoinColTableSourceRow
{
public:
    Rdbms::CompoundDataType<wchar_t, SQL_C_WCHAR> jc_src_table;

    // Select list, bind order and column numbers, in member order.
    std::vector<Rdbms::ColumnBinding> GetColumnBindings();
};
} // namespace Quorvelant::Dao
