/*
 * SQL Server insert of a qv_olap_db row, passed straight to the inherited InsertReadingNewKey.
 */
#include "DaoLib/olap/OlapDbTableSqlServer.h"

namespace Quorvelant::Dao
{
std::int32_t OlapDbTableSqlServer::Insert(const std::wstring& name, const std::wstring& description)
{
    return InsertReadingNewKey(name, description);
}
} // namespace Quorvelant::Dao
