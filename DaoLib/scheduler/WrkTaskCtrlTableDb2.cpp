/*
 * On DB2, inserts a task through the shared insert that returns its new key.
 */
#include "DaoLib/scheduler/WrkTaskCtrlTableDb2.h"

namespace Quorvelant::Dao
{
std::int32_t WrkTaskCtrlTableDb2::Insert(std::int32_t jobKey, std::int32_t objKey, const TaskValues& values)
{
    return InsertReadingNewKey(jobKey, objKey, values);
}
} // namespace Quorvelant::Dao
