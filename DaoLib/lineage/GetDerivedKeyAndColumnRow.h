#pragma once

#include "rdbms/ColumnBinding.h"
#include "rdbms/CompoundDataType.h"
#include "rdbms/ScalarDataType.h"

#include <vector>

namespace Quorvelant::Dao
{
// A column derived from a source table and column: the derived object, the column, the source mapping it is
// derived through (NULL for the other ways) and the source as recorded; bound by position.
class GetDerivedKeyAndColumnRow
{
public:
    Rdbms::ScalarDataType<long, SQL_C_SLONG> obj_key;
    Rdbms::ScalarDataType<long, SQL_C_SLONG> obj_type;
    Rdbms::CompoundDataType<wchar_t, SQL_C_WCHAR> table_name;
    Rdbms::CompoundDataType<wchar_t, SQL_C_WCHAR> col_name;
    Rdbms::ScalarDataType<long, SQL_C_SLONG> source_key;
    Rdbms::CompoundDataType<wchar_t, SQL_C_WCHAR> source_name;
    Rdbms::CompoundDataType<wchar_t, SQL_C_WCHAR> src_table;
    Rdbms::CompoundDataType<wchar_t, SQL_C_WCHAR> src_column;

    // Select list, bind order and column numbers, in member order.
    std::vector<Rdbms::ColumnBinding> GetColumnBindings();
};
} // namespace Quorvelant::Dao
