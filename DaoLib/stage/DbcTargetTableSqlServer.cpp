/*
 * Inserts a target on a SQL Server repository by passing DatabaseSqlServer to the shared
 * key-reading insert.
 */
#include "DaoLib/stage/DbcTargetTableSqlServer.h"

namespace Quorvelant::Dao
{
std::int32_t DbcTargetTableSqlServer::Insert(std::int32_t connectKey, const std::wstring& name,
                                             const OptionalColumns& columns)
{
    return InsertReadingNewKey(DatabaseSqlServer, connectKey, name, columns);
}
} // namespace Quorvelant::Dao
