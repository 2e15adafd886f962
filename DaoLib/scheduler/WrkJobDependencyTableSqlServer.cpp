/*
 * Inserts a dependency on a SQL Server repository by passing DatabaseSqlServer to the shared
 * InsertReadingNewKey, which makes and reads back the new key by that database's rule.
 */
#include "DaoLib/scheduler/WrkJobDependencyTableSqlServer.h"

namespace Quorvelant::Dao
{
std::int32_t WrkJobDependencyTableSqlServer::Insert(const std::wstring& parentJobName, const std::wstring& childJobName,
                                                    std::int32_t firstCheckLag, std::int32_t waitInterval,
                                                    const std::wstring& requireParent)
{
    return InsertReadingNewKey(DatabaseSqlServer, parentJobName, childJobName, firstCheckLag, waitInterval,
                               requireParent);
}
} // namespace Quorvelant::Dao
