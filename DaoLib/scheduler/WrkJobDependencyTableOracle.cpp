#include "DaoLib/scheduler/WrkJobDependencyTableOracle.h"

#include "DaoLib/core/TableStatements.h"

namespace Quorvelant::Dao
{
// The sequence gives the key; its current value is this session's last one, whoever else inserts.
std::int32_t WrkJobDependencyTableOracle::Insert(const std::wstring& parentJobName, const std::wstring& childJobName,
                                                 std::int32_t firstCheckLag, std::int32_t waitInterval,
                                                 const std::wstring& requireParent)
{
    StatementText insert = NewStatementText();
    WriteInsert(insert, L"qv_wrk_job_dependency_seq.nextval", L"", parentJobName, childJobName, firstCheckLag,
                waitInterval, requireParent);
    RunStatement(GetStatement(), insert.Finish());
    StatementText readBack = NewStatementText();
    readBack << L"SELECT qv_wrk_job_dependency_seq.currval FROM dual";
    return ReadNumber(GetStatement(), readBack.Finish());
}
} // namespace Quorvelant::Dao
