#include "DaoLib/stage/StageColTableSqlServer.h"

#include "DaoLib/core/TableStatements.h"

namespace Quorvelant::Dao
{
// The insert outputs the key the identity column gave its row.
std::int32_t StageColTableSqlServer::Insert(std::int32_t objKey, const Values& values)
{
    StatementText sql = NewStatementText();
    WriteInsert(sql, objKey, values, nullptr, L"OUTPUT INSERTED.sc_col_key ", nullptr);
    return ReadNumber(GetStatement(), sql.Finish());
}
} // namespace Quorvelant::Dao
