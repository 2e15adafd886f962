#pragma once

#include "rdbms/ColumnBinding.h"
#include "rdbms/CompoundDataType.h"

#include <string>
#include <vector>

namespace Quorvelant::Dao
{
// A column name of an object of any type; the binding is named after the type's column prefix (empty for the
// OLAP types), which only labels it.
class GetColumnsRow
{
public:
    explicit GetColumnsRow(std::wstring columnPrefix);

    Rdbms::CompoundDataType<wchar_t, SQL_C_WCHAR> col_name;

    std::vector<Rdbms::ColumnBinding> GetColumnBindings();

private:
    std::wstring columnPrefix;
};
} // namespace Quorvelant::Dao
