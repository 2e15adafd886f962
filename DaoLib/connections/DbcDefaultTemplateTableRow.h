#pragma once

#include "rdbms/ColumnBinding.h"
#include "rdbms/CompoundDataType.h"
#include "rdbms/ScalarDataType.h"

#include <vector>

namespace Quorvelant::Dao
{
// One row of qv_dbc_default_template with the names of its connection and template.
class DbcDefaultTemplateTableRow
{
public:
    Rdbms::ScalarDataType<long, SQL_C_SLONG> ddt_connect_key;
    Rdbms::ScalarDataType<long, SQL_C_SLONG> ddt_table_type_key;
    Rdbms::ScalarDataType<long, SQL_C_SLONG> ddt_template_key;
    Rdbms::CompoundDataType<wchar_t, SQL_C_WCHAR> ddt_operation_type;
    Rdbms::CompoundDataType<wchar_t, SQL_C_WCHAR> ddt_table_subtype;
    Rdbms::CompoundDataType<wchar_t, SQL_C_WCHAR> ddt_routine_type;
    Rdbms::CompoundDataType<wchar_t, SQL_C_WCHAR> dc_name;
    Rdbms::CompoundDataType<wchar_t, SQL_C_WCHAR> th_name;

    // Select list, bind order and column numbers, in member order.
    std::vector<Rdbms::ColumnBinding> GetColumnBindings();
};
} // namespace Quorvelant::Dao
