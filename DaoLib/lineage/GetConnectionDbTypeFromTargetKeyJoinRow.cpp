/*
 * Binds the two selected aliases to the row's two Long members, one value each.
 */
#include "DaoLib/lineage/GetConnectionDbTypeFromTargetKeyJoinRow.h"

namespace Quorvelant::Dao
{
std::vector<Rdbms::ColumnBinding> GetConnectionDbTypeFromTargetKeyJoinRow::GetColumnBindings()
{
    return {
        {L"dc_obj_key", &dc_obj_key, 1, 0},
        {L"dc_db_type_ind", &dc_db_type_ind, 1, 0},
    };
}
} // namespace Quorvelant::Dao
