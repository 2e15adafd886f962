#pragma once

#include "DaoLib/core/RowSet.h"
#include "DaoLib/organisation/UserLoginTableRow.h"

#include <cstdint>
#include <string>

namespace Quorvelant::Dao
{
// The logins of repository users in qv_user_login.
class IUserLoginTable
{
public:
    virtual ~IUserLoginTable() = default;
    // Adds a login at the user's last-login time and returns its key, read back from the insert itself; -1
    // when the database gives none.
    virtual std::int32_t Insert(std::int32_t userKey, const std::wstring& dbUser, const std::wstring& osUser,
                                const std::wstring& hostName, const std::wstring& macAddress) = 0;
    virtual RowSet<UserLoginTableRow> GetAll() = 0;
};
} // namespace Quorvelant::Dao
