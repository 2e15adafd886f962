#pragma once

#include "rdbms/ColumnBinding.h"
#include "rdbms/CompoundDataType.h"

#include <vector>

namespace Quorvelant::Dao
{
// One column of a repository table, as the catalogue of an Oracle repository lists it.
class MetaTabColsRowOracle
{
public:
    Rdbms::CompoundDataType<wchar_t, SQL_C_WCHAR> table_name;
    Rdbms::CompoundDataType<wchar_t, SQL_C_WCHAR> column_name;

    // TABLE_NAME, COLUMN_NAME.
    std::vector<Rdbms::ColumnBinding> GetColumnBindings();
};
} // namespace Quorvelant::Dao
