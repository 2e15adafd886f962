#pragma once

#include "rdbms/ColumnBinding.h"
#include "rdbms/CompoundDataType.h"
#include "rdbms/ScalarDataType.h"

#include <vector>

namespace Quorvelant::Dao
{
// One row of qv_user_adm: a user of the repository.
class UserAdmTableRow
{
public:
    Rdbms::ScalarDataType<long, SQL_C_SLONG> ua_user_key;
    Rdbms::CompoundDataType<wchar_t, SQL_C_WCHAR> ua_name;
    Rdbms::CompoundDataType<wchar_t, SQL_C_WCHAR> ua_initials;
    Rdbms::CompoundDataType<wchar_t, SQL_C_WCHAR> ua_settings;
    Rdbms::CompoundDataType<wchar_t, SQL_C_WCHAR> ua_version;
    Rdbms::ScalarDataType<TIMESTAMP_STRUCT, SQL_C_TIMESTAMP> ua_last_login;

    // Select list, bind order and column numbers, in member order.
    std::vector<Rdbms::ColumnBinding> GetColumnBindings();
};
} // namespace Quorvelant::Dao
