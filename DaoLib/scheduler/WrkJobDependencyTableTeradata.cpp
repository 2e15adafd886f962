/*
 * Inserts a dependency on a Teradata repository by passing DatabaseTeradata to the shared
 * InsertReadingNewKey, which makes and reads back the new key by that database's rule.
 */
#include "DaoLib/scheduler/WrkJobDependencyTableTeradata.h"

namespace Quorvelant::Dao
{
std::int32_t WrkJobDependencyTableTeradata::Insert(const std::wstring& parentJobName, const std::wstring& childJobName,
                                                   std::int32_t firstCheckLag, std::int32_t waitInterval,
                                                   const std::wstring& requireParent)
{
    return InsertReadingNewKey(DatabaseTeradata, parentJobName, childJobName, firstCheckLag, waitInterval,
                               requireParent);
}
} // namespace Quorvelant::Dao
