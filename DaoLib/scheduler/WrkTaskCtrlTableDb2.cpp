#include "DaoLib/scheduler/WrkTaskCtrlTableDb2.h"

#include "DaoLib/core/TableStatements.h"

namespace Quorvelant::Dao
{
// The identity column gives the key; FINAL TABLE reads back exactly the row this insert made.
std::int32_t WrkTaskCtrlTableDb2::Insert(std::int32_t jobKey, std::int32_t objKey, const TaskValues& values)
{
    StatementText sql = NewStatementText();
    sql << L"SELECT wtc_task_key FROM FINAL TABLE (";
    WriteInsert(sql, nullptr, L"", jobKey, objKey, values);
    sql << L")";
    return ReadNumber(GetStatement(), sql.Finish());
}
} // namespace Quorvelant::Dao
