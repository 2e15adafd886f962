#include "DaoLib/scheduler/WrkTaskCtrlTableSqlServer.h"

#include "DaoLib/core/TableStatements.h"

namespace Quorvelant::Dao
{
// The identity column gives the key; OUTPUT hands back exactly the row this insert made.
std::int32_t WrkTaskCtrlTableSqlServer::Insert(std::int32_t jobKey, std::int32_t objKey, const TaskValues& values)
{
    StatementText sql = NewStatementText();
    WriteInsert(sql, nullptr, L" OUTPUT INSERTED.wtc_task_key", jobKey, objKey, values);
    return ReadNumber(GetStatement(), sql.Finish());
}
} // namespace Quorvelant::Dao
