/*
 * Binds the target key and the connection's database type to the row's two Long members.
 */
#include "DaoLib/lineage/GetExternalTargetsJoinRow.h"

namespace Quorvelant::Dao
{
std::vector<Rdbms::ColumnBinding> GetExternalTargetsJoinRow::GetColumnBindings()
{
    return {
        {L"dt_target_key", &dt_target_key, 1, 0},
        {L"dc_db_type_ind", &dc_db_type_ind, 1, 0},
    };
}
} // namespace Quorvelant::Dao
