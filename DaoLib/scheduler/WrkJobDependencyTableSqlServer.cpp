#include "DaoLib/scheduler/WrkJobDependencyTableSqlServer.h"

#include "DaoLib/core/TableStatements.h"

namespace Quorvelant::Dao
{
// The identity column gives the key; OUTPUT hands back exactly the row this insert made.
std::int32_t WrkJobDependencyTableSqlServer::Insert(const std::wstring& parentJobName, const std::wstring& childJobName,
                                                    std::int32_t firstCheckLag, std::int32_t waitInterval,
                                                    const std::wstring& requireParent)
{
    StatementText sql = NewStatementText();
    WriteInsert(sql, nullptr, L" OUTPUT INSERTED.wjd_sequence", parentJobName, childJobName, firstCheckLag,
                waitInterval, requireParent);
    return ReadNumber(GetStatement(), sql.Finish());
}
} // namespace Quorvelant::Dao
