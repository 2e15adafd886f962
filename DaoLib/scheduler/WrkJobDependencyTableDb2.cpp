/*
 * Inserts a dependency on a DB2 repository by passing DatabaseDb2 to the shared
 * InsertReadingNewKey, which makes and reads back the new key by that database's rule.
 */
#include "DaoLib/scheduler/WrkJobDependencyTableDb2.h"

namespace Quorvelant::Dao
{
std::int32_t WrkJobDependencyTableDb2::Insert(const std::wstring& parentJobName, const std::wstring& childJobName,
                                              std::int32_t firstCheckLag, std::int32_t waitInterval,
                                              const std::wstring& requireParent)
{
    return InsertReadingNewKey(DatabaseDb2, parentJobName, childJobName, firstCheckLag, waitInterval, requireParent);
}
} // namespace Quorvelant::Dao
