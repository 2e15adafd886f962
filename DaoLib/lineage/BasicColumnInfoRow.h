#pragma once

#include "rdbms/ColumnBinding.h"
#include "rdbms/CompoundDataType.h"

#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

namespace Quorvelant::Dao
{
// A column's name and data type in the column table of an object type, whose names and widths it takes:
// OLAP measures (23) and OLAP dimension attributes (24) name and size them differently.
class BasicColumnInfoRow
{
public:
    // Throws std::logic_error for a type without a column table.
    explicit BasicColumnInfoRow(std::int32_t objectType);

    Rdbms::CompoundDataType<wchar_t, SQL_C_WCHAR> col_name;
    Rdbms::CompoundDataType<wchar_t, SQL_C_WCHAR> data_type;

    // Select list, bind order and column numbers, in member order.
    std::vector<Rdbms::ColumnBinding> GetColumnBindings();

private:
    std::wstring nameColumn;
    std::size_t nameWidth;
    std::wstring dataTypeColumn;
    std::size_t dataTypeWidth;
};
} // namespace Quorvelant::Dao
