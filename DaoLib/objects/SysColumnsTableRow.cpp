/*
 * Binds the one text column, 64 wide, that every catalogue query selects.
 */
#include "DaoLib/objects/SysColumnsTableRow.h"

namespace Quorvelant::Dao
{
std::vector<Rdbms::ColumnBinding> SysColumnsTableRow::GetColumnBindings()
{
    return {{L"ColumnName", &ColumnName, 64, 0}};
}
} // namespace Quorvelant::Dao
