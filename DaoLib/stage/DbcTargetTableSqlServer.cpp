#include "DaoLib/stage/DbcTargetTableSqlServer.h"

#include "DaoLib/core/TableStatements.h"

namespace Quorvelant::Dao
{
// The insert outputs the key the identity column gave its row.
std::int32_t DbcTargetTableSqlServer::Insert(std::int32_t connectKey, const std::wstring& name,
                                             const OptionalColumns& columns)
{
    StatementText sql = NewStatementText();
    WriteInsert(sql, connectKey, name, columns, L"(dt_connect_key, dt_name",
                L") OUTPUT INSERTED.dt_target_key VALUES (");
    return ReadNumber(GetStatement(), sql.Finish());
}
} // namespace Quorvelant::Dao
