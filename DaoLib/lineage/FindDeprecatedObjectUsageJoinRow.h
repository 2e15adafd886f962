#pragma once

#include "rdbms/ColumnBinding.h"
#include "rdbms/CompoundDataType.h"
#include "rdbms/ScalarDataType.h"

#include <vector>

namespace Quorvelant::Dao
{
// An object type and sub-type of a deprecated kind that the repository holds; bound by position.
class FindDeprecatedObjectUsageJoinRow
{
public:
    Rdbms::ScalarDataType<long, SQL_C_SLONG> ObjType;
    Rdbms::CompoundDataType<wchar_t, SQL_C_WCHAR> SubType;

    // Select list, bind order and column numbers, in member order.
    std::vector<Rdbms::ColumnBinding> GetColumnBindings();
};
} // namespace Quorvelant::Dao
