/*
 * Binds one column, <prefix>_col_name, 64 wide, built from the prefix given at construction:
 * prefix sc gives sc_col_name.
 */
#include "DaoLib/lineage/GetColumnsRow.h"

#include <utility>

namespace Quorvelant::Dao
{
GetColumnsRow::GetColumnsRow(std::wstring columnPrefixIn) : columnPrefix(std::move(columnPrefixIn)) {}

std::vector<Rdbms::ColumnBinding> GetColumnsRow::GetColumnBindings()
{
    return {{columnPrefix + L"_col_name", &col_name, 64, 0}};
}
} // namespace Quorvelant::Dao
