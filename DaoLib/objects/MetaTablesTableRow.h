#pragma once

#include "rdbms/ColumnBinding.h"
#include "rdbms/CompoundDataType.h"
#include "rdbms/ScalarDataType.h"

#include <vector>

namespace Quorvelant::Dao
{
// One row of qv_meta_tables.
class MetaTablesTableRow
{
public:
    Rdbms::CompoundDataType<wchar_t, SQL_C_WCHAR> mt_name;
    Rdbms::CompoundDataType<wchar_t, SQL_C_WCHAR> mt_schema;
    Rdbms::CompoundDataType<wchar_t, SQL_C_WCHAR> mt_table;
    Rdbms::ScalarDataType<long, SQL_C_SLONG> mt_version;

    // Select list, bind order and column numbers, in member order.
    std::vector<Rdbms::ColumnBinding> GetColumnBindings();
};
} // namespace Quorvelant::Dao
