#pragma once

#include "rdbms/ColumnBinding.h"
#include "rdbms/CompoundDataType.h"
#include "rdbms/ScalarDataType.h"

#include <vector>

namespace Quorvelant::Dao
{
// A source table of a load or retro table that comes from outside the warehouse, with its connection's details
// and, for a load table, how it is loaded. The texts are declared first; the bindings follow the select list.
class GetExternalTableSourceRow
{
public:
    Rdbms::CompoundDataType<wchar_t, SQL_C_WCHAR> ext_name;
    Rdbms::CompoundDataType<wchar_t, SQL_C_WCHAR> db_id;
    Rdbms::CompoundDataType<wchar_t, SQL_C_WCHAR> odbc_source;
    Rdbms::CompoundDataType<wchar_t, SQL_C_WCHAR> con_name;
    Rdbms::CompoundDataType<wchar_t, SQL_C_WCHAR> con_type;
    Rdbms::CompoundDataType<wchar_t, SQL_C_WCHAR> load_type;
    Rdbms::CompoundDataType<wchar_t, SQL_C_WCHAR> source_schema;
    Rdbms::CompoundDataType<wchar_t, SQL_C_WCHAR> dblink_id;
    Rdbms::CompoundDataType<wchar_t, SQL_C_WCHAR> file_path;
    Rdbms::CompoundDataType<wchar_t, SQL_C_WCHAR> file_name;
    Rdbms::CompoundDataType<wchar_t, SQL_C_WCHAR> script_name;
    Rdbms::ScalarDataType<long, SQL_C_SLONG> script_key;
    Rdbms::ScalarDataType<long, SQL_C_SLONG> derived_obj_key;

    // Select list, bind order and column numbers.
    std::vector<Rdbms::ColumnBinding> GetColumnBindings();
};
} // namespace Quorvelant::Dao
