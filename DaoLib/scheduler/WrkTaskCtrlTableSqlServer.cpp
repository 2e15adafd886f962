/*
 * On SQL Server, inserts a task through the shared insert that returns its new key.
 */
#include "DaoLib/scheduler/WrkTaskCtrlTableSqlServer.h"

namespace Quorvelant::Dao
{
std::int32_t WrkTaskCtrlTableSqlServer::Insert(std::int32_t jobKey, std::int32_t objKey, const TaskValues& values)
{
    return InsertReadingNewKey(jobKey, objKey, values);
}
} // namespace Quorvelant::Dao
