#pragma once

#include "rdbms/ColumnBinding.h"
#include "rdbms/CompoundDataType.h"
#include "rdbms/ScalarDataType.h"

#include <vector>

namespace Quorvelant::Dao
{
// One row of qv_user_login: a login of a repository user.
class UserLoginTableRow
{
public:
    Rdbms::ScalarDataType<long, SQL_C_SLONG> ul_login_key;
    Rdbms::ScalarDataType<long, SQL_C_SLONG> ul_user_key;
    Rdbms::ScalarDataType<TIMESTAMP_STRUCT, SQL_C_TIMESTAMP> ul_login_ts;
    Rdbms::CompoundDataType<wchar_t, SQL_C_WCHAR> ul_db_user;
    Rdbms::CompoundDataType<wchar_t, SQL_C_WCHAR> ul_os_user;
    Rdbms::CompoundDataType<wchar_t, SQL_C_WCHAR> ul_host_name;
    Rdbms::CompoundDataType<wchar_t, SQL_C_WCHAR> ul_mac_address;

    // Select list, bind order and column numbers, in member order.
    std::vector<Rdbms::ColumnBinding> GetColumnBindings();
};
} // namespace Quorvelant::Dao
