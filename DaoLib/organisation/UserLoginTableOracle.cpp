#include "DaoLib/organisation/UserLoginTableOracle.h"

#include "DaoLib/core/TableStatements.h"

namespace Quorvelant::Dao
{
// The current value of the sequence in this session is the key the insert just took.
std::int32_t UserLoginTableOracle::Insert(std::int32_t userKey, const std::wstring& dbUser, const std::wstring& osUser,
                                          const std::wstring& hostName, const std::wstring& macAddress)
{
    StatementText insert = NewStatementText();
    WriteInsert(insert,
                L"(ul_login_key, ul_user_key, ul_login_ts, ul_db_user, ul_os_user, ul_host_name, ul_mac_address) ", L"",
                L"qv_user_login_seq.nextval, ", userKey, dbUser, osUser, hostName, macAddress);
    RunStatement(GetStatement(), insert.Finish());
    StatementText key = NewStatementText();
    key << L"SELECT qv_user_login_seq.currval FROM dual";
    return ReadNumber(GetStatement(), key.Finish());
}
} // namespace Quorvelant::Dao
