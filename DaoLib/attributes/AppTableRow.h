#pragma once

#include "rdbms/ColumnBinding.h"
#include "rdbms/CompoundDataType.h"
#include "rdbms/ScalarDataType.h"

#include <vector>

namespace Quorvelant::Dao
{
// One row of qv_app: an installed application with its status and counters.
class AppTableRow
{
public:
    Rdbms::ScalarDataType<long, SQL_C_SLONG> ap_app_key;
    Rdbms::CompoundDataType<wchar_t, SQL_C_WCHAR> ap_identifier;
    Rdbms::CompoundDataType<wchar_t, SQL_C_WCHAR> ap_version;
    Rdbms::CompoundDataType<wchar_t, SQL_C_WCHAR> ap_name;
    Rdbms::CompoundDataType<wchar_t, SQL_C_WCHAR> ap_description;
    Rdbms::CompoundDataType<wchar_t, SQL_C_WCHAR> ap_status;
    Rdbms::ScalarDataType<TIMESTAMP_STRUCT, SQL_C_TIMESTAMP> ap_installed;
    Rdbms::ScalarDataType<long, SQL_C_SLONG> ap_add_count;
    Rdbms::ScalarDataType<long, SQL_C_SLONG> ap_replace_count;
    Rdbms::ScalarDataType<long, SQL_C_SLONG> ap_create_count;
    Rdbms::ScalarDataType<long, SQL_C_SLONG> ap_alter_count;
    Rdbms::ScalarDataType<long, SQL_C_SLONG> ap_compile_count;
    Rdbms::ScalarDataType<long, SQL_C_SLONG> ap_user_key;
    Rdbms::ScalarDataType<long, SQL_C_SLONG> ap_delete_count;

    std::vector<Rdbms::ColumnBinding> GetColumnBindings();
};
} // namespace Quorvelant::Dao
