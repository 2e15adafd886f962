#include "DaoLib/objects/VersionSequenceTableSqlServer.h"

#include "DaoLib/core/TableStatements.h"

namespace Quorvelant::Dao
{
// The identity comes back from the insert itself: SCOPE_IDENTITY() in a batch of its own would see no
// insert of its scope.
std::int32_t VersionSequenceTableSqlServer::GetNextVersionNumber()
{
    StatementText sql = NewStatementText();
    sql << L"INSERT INTO " << Table{L"qv_version_sequence"}
        << L" (vs_date) OUTPUT INSERTED.vs_sequence VALUES (GETDATE())";
    return ReadNumber(GetStatement(), sql.Finish());
}
} // namespace Quorvelant::Dao
