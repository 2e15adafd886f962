#pragma once

#include "rdbms/ColumnBinding.h"
#include "rdbms/CompoundDataType.h"
#include "rdbms/ScalarDataType.h"

#include <string>
#include <vector>

namespace Quorvelant::Dao
{
// Where one column of an object comes from: source table, column and transformation, with the connection, the
// source-mapping name, the object type and the load type where the kind has them (-1 or empty where not). The
// first four bindings are named after the type's column prefix, which only labels them.
class GetSourceColumnRow
{
public:
    explicit GetSourceColumnRow(std::wstring columnPrefix);

    Rdbms::CompoundDataType<wchar_t, SQL_C_WCHAR> src_table;
    Rdbms::CompoundDataType<wchar_t, SQL_C_WCHAR> src_column;
    Rdbms::CompoundDataType<wchar_t, SQL_C_WCHAR> transform_code;
    Rdbms::ScalarDataType<long, SQL_C_SLONG> connect_key;
    Rdbms::CompoundDataType<wchar_t, SQL_C_WCHAR> smt_table_name;
    Rdbms::ScalarDataType<long, SQL_C_SLONG> oo_type_key;
    Rdbms::CompoundDataType<wchar_t, SQL_C_WCHAR> lt_type;

    // Bind order and column numbers, in member order.
    std::vector<Rdbms::ColumnBinding> GetColumnBindings();

private:
    std::wstring columnPrefix;
};
} // namespace Quorvelant::Dao
