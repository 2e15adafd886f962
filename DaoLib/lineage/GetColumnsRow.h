#pragma once

#include "DaoLib/core/RowColumns.h"

#include <string>
#include <utility>

namespace Quorvelant::Dao
{
// A column name of an object of any type; the binding is named after the type's column prefix (empty for the
// OLAP types), which only labels it.
class GetColumnsRow
{
public:
    explicit GetColumnsRow(std::wstring columnPrefixIn) : columnPrefix(std::move(columnPrefixIn)) {}

#define YVD_COLUMNS(COLUMN) COLUMN(col_name, Text, 64, columnPrefix + L"_col_name")
    YVD_ROW_COLUMNS(YVD_COLUMNS);
#undef YVD_COLUMNS

private:
    std::wstring columnPrefix;
};
} // namespace Quorvelant::Dao
