/*
 * Inserts a stage column and returns its new key by the SQL Server rule.
 */
#include "DaoLib/stage/StageColTableSqlServer.h"

namespace Quorvelant::Dao
{
std::int32_t StageColTableSqlServer::Insert(std::int32_t objKey, const Values& values)
{
    return InsertReadingNewKey(DatabaseSqlServer, objKey, values);
}
} // namespace Quorvelant::Dao
