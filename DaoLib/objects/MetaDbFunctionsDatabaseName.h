#pragma once

#include "rdbms/ColumnBinding.h"
#include "rdbms/CompoundDataType.h"

#include <vector>

namespace Quorvelant::Dao
{
// The name of a database that has database functions.
class MetaDbFunctionsDatabaseName
{
public:
    Rdbms::CompoundDataType<wchar_t, SQL_C_WCHAR> mdf_db_name;

    // Select list, bind order and column numbers, in member order.
    std::vector<Rdbms::ColumnBinding> GetColumnBindings();
};
} // namespace Quorvelant::Dao
