/*
 * Binds oo_obj_key and oo_name from qv_obj_object, and nc_col_key from qv_normal_col.
 */
#include "DaoLib/lineage/DataVaultRelationshipJoinRow.h"

namespace Quorvelant::Dao
{
std::vector<Rdbms::ColumnBinding> DataVaultRelationshipJoinRow::GetColumnBindings()
{
    return {
        {L"oo_obj_key", &oo_obj_key, 1, 0},
        {L"oo_name", &oo_name, 64, 0},
        {L"nc_col_key", &nc_col_key, 1, 0},
    };
}
} // namespace Quorvelant::Dao
