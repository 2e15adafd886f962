#include "DaoLib/scheduler/WrkTaskCtrlTableTeradata.h"

#include "DaoLib/core/TableStatements.h"

namespace Quorvelant::Dao
{
// The database replaces the NULL key; RETURNING hands back exactly the row this insert made.
std::int32_t WrkTaskCtrlTableTeradata::Insert(std::int32_t jobKey, std::int32_t objKey, const TaskValues& values)
{
    StatementText sql = NewStatementText();
    WriteInsert(sql, L"NULL", L"", jobKey, objKey, values);
    sql << L" RETURNING wtc_task_key";
    return ReadNumber(GetStatement(), sql.Finish());
}
} // namespace Quorvelant::Dao
