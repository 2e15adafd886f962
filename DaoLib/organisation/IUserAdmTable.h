#pragma once

#include "DaoLib/core/RowSet.h"
#include "DaoLib/organisation/UserAdmTableRow.h"

#include <sql.h>
#include <sqlext.h>

#include <cstdint>
#include <string>
#include <utility>
#include <vector>

namespace Quorvelant::Dao
{
// The users of the repository, qv_user_adm. Names are compared without regard to case.
class IUserAdmTable
{
public:
    virtual ~IUserAdmTable() = default;
    // Adds a user who last logged in now; the key the database gave the new row, -1 when none comes back.
    virtual std::int32_t Insert(const std::wstring& name, const std::wstring& initials,
                                const std::wstring& version) = 0;
    virtual RowSet<UserAdmTableRow> GetByUserKey(std::int32_t userKey) = 0;
    virtual RowSet<UserAdmTableRow> GetByName(const std::wstring& name) = 0;
    // (key, name) of each user found, in the order the database gives; no keys, no statement.
    virtual std::vector<std::pair<std::int32_t, std::wstring>>
    GetByUserKeys(const std::vector<std::int32_t>& userKeys) = 0;
    // Updates every user of the name; false when there is none.
    virtual bool UpdateByName(const std::wstring& name, const std::wstring& initials, const std::wstring& version,
                              const TIMESTAMP_STRUCT& lastLogin) = 0;
};
} // namespace Quorvelant::Dao
