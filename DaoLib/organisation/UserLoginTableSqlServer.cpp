/*
 * Inserts logins on SQL Server by handing the arguments unchanged to InsertReadingNewKey, with
 * DatabaseSqlServer choosing the key rule.
 */
#include "DaoLib/organisation/UserLoginTableSqlServer.h"

namespace Quorvelant::Dao
{
std::int32_t UserLoginTableSqlServer::Insert(std::int32_t userKey, const std::wstring& dbUser,
                                             const std::wstring& osUser, const std::wstring& hostName,
                                             const std::wstring& macAddress)
{
    return InsertReadingNewKey(DatabaseSqlServer, userKey, dbUser, osUser, hostName, macAddress);
}
} // namespace Quorvelant::Dao
