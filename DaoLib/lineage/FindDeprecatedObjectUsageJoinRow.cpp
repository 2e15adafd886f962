/*
 * Binds the ObjType and SubType aliases of the deprecated-kind query, one wide each.
 */
#include "DaoLib/lineage/FindDeprecatedObjectUsageJoinRow.h"

namespace Quorvelant::Dao
{
std::vector<Rdbms::ColumnBinding> FindDeprecatedObjectUsageJoinRow::GetColumnBindings()
{
    return {
        {L"ObjType", &ObjType, 1, 0},
        {L"SubType", &SubType, 1, 0},
    };
}
} // namespace Quorvelant::Dao
