/*
 * On Oracle, inserts a task through the shared insert that returns its new key.
 */
#include "DaoLib/scheduler/WrkTaskCtrlTableOracle.h"

namespace Quorvelant::Dao
{
std::int32_t WrkTaskCtrlTableOracle::Insert(std::int32_t jobKey, std::int32_t objKey, const TaskValues& values)
{
    return InsertReadingNewKey(jobKey, objKey, values);
}
} // namespace Quorvelant::Dao
