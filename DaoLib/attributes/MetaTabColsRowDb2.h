#pragma once

#include "rdbms/ColumnBinding.h"
#include "rdbms/CompoundDataType.h"

#include <vector>

namespace Quorvelant::Dao
{
// One column of a repository table, as the catalogue of a Db2 repository lists it.
class MetaTabColsRowDb2
{
public:
    Rdbms::CompoundDataType<wchar_t, SQL_C_WCHAR> table_name;
    Rdbms::CompoundDataType<wchar_t, SQL_C_WCHAR> column_name;

    // TABNAME, COLNAME.
    std::vector<Rdbms::ColumnBinding> GetColumnBindings();
};
} // namespace Quorvelant::Dao
