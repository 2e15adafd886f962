#pragma once

#include "rdbms/ColumnBinding.h"
#include "rdbms/CompoundDataType.h"
#include "rdbms/ScalarDataType.h"

#include <vector>

namespace Quorvelant::Dao
{
// The source connection of a load table or retro copy table.
class LandingTableConnectionInfoJoinRow
{
public:
    Rdbms::ScalarDataType<long, SQL_C_SLONG> lt_connect_key;
    Rdbms::CompoundDataType<wchar_t, SQL_C_WCHAR> lt_type;
    Rdbms::CompoundDataType<wchar_t, SQL_C_WCHAR> lt_file_path;
    Rdbms::CompoundDataType<wchar_t, SQL_C_WCHAR> lt_file_name;
    Rdbms::ScalarDataType<long, SQL_C_SLONG> lt_script_key;
    Rdbms::CompoundDataType<wchar_t, SQL_C_WCHAR> lt_source_schema;
    Rdbms::CompoundDataType<wchar_t, SQL_C_WCHAR> dc_type;
    Rdbms::CompoundDataType<wchar_t, SQL_C_WCHAR> dc_database_id;
    Rdbms::CompoundDataType<wchar_t, SQL_C_WCHAR> dc_odbc_source;
    Rdbms::CompoundDataType<wchar_t, SQL_C_WCHAR> dc_name;

    // Select list, bind order and column numbers, in member order.
    std::vector<Rdbms::ColumnBinding> GetColumnBindings();
};
} // namespace Quorvelant::Dao
