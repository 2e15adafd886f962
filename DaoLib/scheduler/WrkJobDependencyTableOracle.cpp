/*
 * Inserts a dependency on an Oracle repository by passing DatabaseOracle to the shared
 * InsertReadingNewKey, which makes and reads back the new key by that database's rule.
 */
#include "DaoLib/scheduler/WrkJobDependencyTableOracle.h"

namespace Quorvelant::Dao
{
std::int32_t WrkJobDependencyTableOracle::Insert(const std::wstring& parentJobName, const std::wstring& childJobName,
                                                 std::int32_t firstCheckLag, std::int32_t waitInterval,
                                                 const std::wstring& requireParent)
{
    return InsertReadingNewKey(DatabaseOracle, parentJobName, childJobName, firstCheckLag, waitInterval, requireParent);
}
} // namespace Quorvelant::Dao
