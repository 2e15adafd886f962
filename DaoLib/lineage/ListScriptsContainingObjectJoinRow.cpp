/*
 * Binds script name, object key and header update time by column name, sizes as in the header.
 */
#include "DaoLib/lineage/ListScriptsContainingObjectJoinRow.h"

namespace Quorvelant::Dao
{
std::vector<Rdbms::ColumnBinding> ListScriptsContainingObjectJoinRow::GetColumnBindings()
{
    return {
        {L"oo_name", &oo_name, 64, 0},
        {L"oo_obj_key", &oo_obj_key, 1, 0},
        {L"sh_updated", &sh_updated, 64, 0},
    };
}
} // namespace Quorvelant::Dao
