/*
 * Declares the Oracle variant of the login table, whose Insert takes the key from
 * qv_user_login_seq.nextval and reads it back as currval.
 */
#pragma once

#include "DaoLib/organisation/UserLoginTable.h"

namespace Quorvelant::Dao
{
// qv_user_login on an Oracle repository.
class UserLoginTableOracle : public UserLoginTable
{
public:
    using UserLoginTable::UserLoginTable;

    std::int32_t Insert(std::int32_t userKey, const std::wstring& dbUser, const std::wstring& osUser,
                        const std::wstring& hostName, const std::wstring& macAddress) override;
};
} // namespace Quorvelant::Dao
