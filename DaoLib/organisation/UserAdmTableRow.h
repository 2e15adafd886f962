#pragma once

#include "DaoLib/core/RowColumns.h"

namespace Quorvelant::Dao
{
// One row of qv_user_adm: a user of the repository.
class UserAdmTableRow
{
public:
#define YVD_COLUMNS(COLUMN)        \
    COLUMN(ua_user_key, Long, 1)   \
    COLUMN(ua_name, Text, 64)      \
    COLUMN(ua_initials, Text, 4)   \
    COLUMN(ua_settings, Text, 256) \
    COLUMN(ua_version, Text, 64)   \
    COLUMN(ua_last_login, Timestamp, 1)
    YVD_ROW_COLUMNS(YVD_COLUMNS);
#undef YVD_COLUMNS
};
} // namespace Quorvelant::Dao
