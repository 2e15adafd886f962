#pragma once

#include "rdbms/ColumnBinding.h"
#include "rdbms/CompoundDataType.h"

#include <vector>

namespace Quorvelant::Dao
{
// One column name of a table as the database's own catalogue lists it.
class SysColumnsTableRow
{
public:
    Rdbms::CompoundDataType<wchar_t, SQL_C_WCHAR> ColumnName;

    // Bound by position; each catalogue query writes its own select list.
    std::vector<Rdbms::ColumnBinding> GetColumnBindings();
};
} // namespace Quorvelant::Dao
