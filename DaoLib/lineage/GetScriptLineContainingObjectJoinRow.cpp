/*
 * Binds the one column of a matching script line, sl_line, as text up to 300 wide.
 */
#include "DaoLib/lineage/GetScriptLineContainingObjectJoinRow.h"

namespace Quorvelant::Dao
{
std::vector<Rdbms::ColumnBinding> GetScriptLineContainingObjectJoinRow::GetColumnBindings()
{
    return {
        {L"sl_line", &sl_line, 300, 0},
    };
}
} // namespace Quorvelant::Dao
