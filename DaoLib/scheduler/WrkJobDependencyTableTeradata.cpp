#include "DaoLib/scheduler/WrkJobDependencyTableTeradata.h"

#include "DaoLib/core/TableStatements.h"

namespace Quorvelant::Dao
{
// The database replaces the NULL key; RETURNING hands back exactly the row this insert made.
std::int32_t WrkJobDependencyTableTeradata::Insert(const std::wstring& parentJobName, const std::wstring& childJobName,
                                                   std::int32_t firstCheckLag, std::int32_t waitInterval,
                                                   const std::wstring& requireParent)
{
    StatementText sql = NewStatementText();
    WriteInsert(sql, L"NULL", L"", parentJobName, childJobName, firstCheckLag, waitInterval, requireParent);
    sql << L" RETURNING wjd_sequence";
    return ReadNumber(GetStatement(), sql.Finish());
}
} // namespace Quorvelant::Dao
