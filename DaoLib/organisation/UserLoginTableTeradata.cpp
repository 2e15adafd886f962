#include "DaoLib/organisation/UserLoginTableTeradata.h"

#include "DaoLib/core/TableStatements.h"

namespace Quorvelant::Dao
{
// A NULL key that the database replaces, returned by the insert itself: a look-up by user and time\n// would seldom find the row just added.
std::int32_t UserLoginTableTeradata::Insert(std::int32_t userKey, const std::wstring& dbUser,
                                            const std::wstring& osUser, const std::wstring& hostName,
                                            const std::wstring& macAddress)
{
    StatementText sql = NewStatementText();
    WriteInsert(sql, L"(ul_login_key, ul_user_key, ul_login_ts, ul_db_user, ul_os_user, ul_host_name, ul_mac_address) ",
                L"", L"NULL, ", userKey, dbUser, osUser, hostName, macAddress);
    sql << L" RETURNING ul_login_key";
    return ReadNumber(GetStatement(), sql.Finish());
}
} // namespace Quorvelant::Dao
