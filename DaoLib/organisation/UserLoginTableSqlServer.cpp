#include "DaoLib/organisation/UserLoginTableSqlServer.h"

#include "DaoLib/core/TableStatements.h"

namespace Quorvelant::Dao
{
// The insert outputs the key the identity column gave its row.
std::int32_t UserLoginTableSqlServer::Insert(std::int32_t userKey, const std::wstring& dbUser,
                                             const std::wstring& osUser, const std::wstring& hostName,
                                             const std::wstring& macAddress)
{
    StatementText sql = NewStatementText();
    WriteInsert(sql, L"(ul_user_key, ul_login_ts, ul_db_user, ul_os_user, ul_host_name, ul_mac_address) ",
                L"OUTPUT INSERTED.ul_login_key ", L"", userKey, dbUser, osUser, hostName, macAddress);
    return ReadNumber(GetStatement(), sql.Finish());
}
} // namespace Quorvelant::Dao
