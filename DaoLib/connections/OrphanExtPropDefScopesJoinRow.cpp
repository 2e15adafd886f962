/*
 * Binds the row's single numeric buffer, eps_id, as its only column.
 */
#include "DaoLib/connections/OrphanExtPropDefScopesJoinRow.h"

namespace Quorvelant::Dao
{
std::vector<Rdbms::ColumnBinding> OrphanExtPropDefScopesJoinRow::GetColumnBindings()
{
    return {{L"eps_id", &eps_id, 1, 0}};
}
} // namespace Quorvelant::Dao
