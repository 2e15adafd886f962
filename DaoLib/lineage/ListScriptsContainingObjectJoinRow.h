#pragma once

#include "rdbms/ColumnBinding.h"
#include "rdbms/CompoundDataType.h"
#include "rdbms/ScalarDataType.h"

#include <vector>

namespace Quorvelant::Dao
{
// A script with a matching line; sh_updated as the driver renders it in text.
class ListScriptsContainingObjectJoinRow
{
public:
    Rdbms::CompoundDataType<wchar_t, SQL_C_WCHAR> oo_name;
    Rdbms::ScalarDataType<long, SQL_C_SLONG> oo_obj_key;
    Rdbms::CompoundDataType<wchar_t, SQL_C_WCHAR> sh_updated;

    // Select list, bind order and column numbers, in member order.
    std::vector<Rdbms::ColumnBinding> GetColumnBindings();
};
} // namespace Quorvelant::Dao
