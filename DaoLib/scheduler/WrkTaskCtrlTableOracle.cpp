#include "DaoLib/scheduler/WrkTaskCtrlTableOracle.h"

#include "DaoLib/core/TableStatements.h"

namespace Quorvelant::Dao
{
// The sequence gives the key; its current value is this session's last one, whoever else inserts.
std::int32_t WrkTaskCtrlTableOracle::Insert(std::int32_t jobKey, std::int32_t objKey, const TaskValues& values)
{
    StatementText insert = NewStatementText();
    WriteInsert(insert, L"qv_wrk_task_ctrl_seq.nextval", L"", jobKey, objKey, values);
    RunStatement(GetStatement(), insert.Finish());
    StatementText readBack = NewStatementText();
    readBack << L"SELECT qv_wrk_task_ctrl_seq.currval FROM dual";
    return ReadNumber(GetStatement(), readBack.Finish());
}
} // namespace Quorvelant::Dao
