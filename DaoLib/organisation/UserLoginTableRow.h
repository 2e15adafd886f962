#pragma once

#include "DaoLib/core/RowColumns.h"

namespace Quorvelant::Dao
{
// One row of qv_user_login: a login of a repository user.
class UserLoginTableRow
{
public:
#define YVD_COLUMNS(COLUMN)           \
    COLUMN(ul_login_key, Long, 1)     \
    COLUMN(ul_user_key, Long, 1)      \
    COLUMN(ul_login_ts, Timestamp, 1) \
    COLUMN(ul_db_user, Text, 64)      \
    COLUMN(ul_os_user, Text, 64)      \
    COLUMN(ul_host_name, Text, 64)    \
    COLUMN(ul_mac_address, Text, 24)
    YVD_ROW_COLUMNS(YVD_COLUMNS);
#undef YVD_COLUMNS
};
} // namespace Quorvelant::Dao
