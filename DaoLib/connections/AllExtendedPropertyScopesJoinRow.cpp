/*
 * Binds the five columns of the scope join to this row's members, in the order the join's SELECT
 * lists them.
 */
#include "DaoLib/connections/AllExtendedPropertyScopesJoinRow.h"

namespace Quorvelant::Dao
{
std::vector<Rdbms::ColumnBinding> AllExtendedPropertyScopesJoinRow::GetColumnBindings()
{
    return {
        {L"eps_id", &eps_id, 1, 0},
        {L"eps_con_type", &eps_con_type, 1, 0},
        {L"eps_obj_type", &eps_obj_type, 1, 0},
        {L"eps_db_type", &eps_db_type, 1, 0},
        {L"epds_scope_id", &epds_scope_id, 1, 0},
    };
}
} // namespace Quorvelant::Dao
