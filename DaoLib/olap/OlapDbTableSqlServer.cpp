#include "DaoLib/olap/OlapDbTableSqlServer.h"

#include "DaoLib/core/TableStatements.h"

namespace Quorvelant::Dao
{
// The identity column gives the key; OUTPUT hands back exactly the row this insert made.
std::int32_t OlapDbTableSqlServer::Insert(const std::wstring& name, const std::wstring& description)
{
    StatementText sql = NewStatementText();
    WriteInsert(sql, nullptr, L" OUTPUT INSERTED.odb_db_key", name, description);
    return ReadNumber(GetStatement(), sql.Finish());
}
} // namespace Quorvelant::Dao
