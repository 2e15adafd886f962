/*
 * Binds the two key columns of qv_pro_gro_map to their members, each with size 1.
 */
#include "DaoLib/organisation/ProGroMapTableRow.h"

namespace Quorvelant::Dao
{
std::vector<Rdbms::ColumnBinding> ProGroMapTableRow::GetColumnBindings()
{
    return {
        {L"pgm_group_key", &pgm_group_key, 1, 0},
        {L"pgm_project_key", &pgm_project_key, 1, 0},
    };
}
} // namespace Quorvelant::Dao
