/*
 * Binds the two key columns of a definition-to-scope row by name to its members.
 */
#include "DaoLib/connections/ExtPropDefScopeTableRow.h"

namespace Quorvelant::Dao
{
std::vector<Rdbms::ColumnBinding> ExtPropDefScopeTableRow::GetColumnBindings()
{
    return {
        {L"epds_def_key", &epds_def_key, 1, 0},
        {L"epds_scope_id", &epds_scope_id, 1, 0},
    };
}
} // namespace Quorvelant::Dao
