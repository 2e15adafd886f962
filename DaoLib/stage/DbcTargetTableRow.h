#pragma once

#include "rdbms/ColumnBinding.h"
#include "rdbms/CompoundDataType.h"
#include "rdbms/ScalarDataType.h"

#include <vector>

namespace Quorvelant::Dao
{
// One row of qv_dbc_target: a named target of a connection.
class DbcTargetTableRow
{
public:
    Rdbms::ScalarDataType<long, SQL_C_SLONG> dt_target_key;
    Rdbms::CompoundDataType<wchar_t, SQL_C_WCHAR> dt_name;
    Rdbms::ScalarDataType<long, SQL_C_SLONG> dt_connect_key;
    Rdbms::CompoundDataType<wchar_t, SQL_C_WCHAR> dt_database;
    Rdbms::CompoundDataType<wchar_t, SQL_C_WCHAR> dt_schema;
    Rdbms::CompoundDataType<wchar_t, SQL_C_WCHAR> dt_work_url;
    Rdbms::CompoundDataType<wchar_t, SQL_C_WCHAR> dt_work_dir;
    Rdbms::CompoundDataType<wchar_t, SQL_C_WCHAR> dt_tgt_attributes;

    // Select list, bind order and column numbers, in member order.
    std::vector<Rdbms::ColumnBinding> GetColumnBindings();
};
} // namespace Quorvelant::Dao
