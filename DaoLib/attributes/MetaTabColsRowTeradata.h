#pragma once

#include "rdbms/ColumnBinding.h"
#include "rdbms/CompoundDataType.h"

#include <vector>

namespace Quorvelant::Dao
{
// One column of a repository table, as the catalogue of a Teradata repository lists it.
class MetaTabColsRowTeradata
{
public:
    Rdbms::CompoundDataType<wchar_t, SQL_C_WCHAR> table_name;
    Rdbms::CompoundDataType<wchar_t, SQL_C_WCHAR> column_name;

    // TableName, ColumnName.
    std::vector<Rdbms::ColumnBinding> GetColumnBindings();
};
} // namespace Quorvelant::Dao
