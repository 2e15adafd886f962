#include "DaoLib/scheduler/WrkJobDependencyTableDb2.h"

#include "DaoLib/core/TableStatements.h"

namespace Quorvelant::Dao
{
// The identity column gives the key; FINAL TABLE reads back exactly the row this insert made.
std::int32_t WrkJobDependencyTableDb2::Insert(const std::wstring& parentJobName, const std::wstring& childJobName,
                                              std::int32_t firstCheckLag, std::int32_t waitInterval,
                                              const std::wstring& requireParent)
{
    StatementText sql = NewStatementText();
    sql << L"SELECT wjd_sequence FROM FINAL TABLE (";
    WriteInsert(sql, nullptr, L"", parentJobName, childJobName, firstCheckLag, waitInterval, requireParent);
    sql << L")";
    return ReadNumber(GetStatement(), sql.Finish());
}
} // namespace Quorvelant::Dao
