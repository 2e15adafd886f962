/*
 * Holds one fetched row of a load table with its connection as ODBC-typed buffers, one for each
 * selected column except dc_obj_key. GetColumnBindings ties each column name to its buffer.
 */
#pragma once

#include "rdbms/ColumnBinding.h"
#include "rdbms/CompoundDataType.h"
#include "rdbms/ScalarDataType.h"

#include <vector>

namespace Quorvelant::Dao
{
// A load table with its connection; dc_obj_key is read into lt_connect_key, which the join makes equal.
class ListLoadTablesWithAConnectionJoinRow
{
public:
    // Whole-number columns are bound as ODBC SQL_C_SLONG into a long.
    Rdbms::ScalarDataType<long, SQL_C_SLONG> lt_obj_key;
    // Text columns are SQL_C_WCHAR wide-character buffers, sized by the lengths given in
    // GetColumnBindings.
    Rdbms::CompoundDataType<wchar_t, SQL_C_WCHAR> lt_table_name;
    Rdbms::CompoundDataType<wchar_t, SQL_C_WCHAR> lt_short_name;
    Rdbms::CompoundDataType<wchar_t, SQL_C_WCHAR> lt_schema;
    Rdbms::CompoundDataType<wchar_t, SQL_C_WCHAR> lt_description;
    Rdbms::CompoundDataType<wchar_t, SQL_C_WCHAR> lt_tablespace;
    Rdbms::CompoundDataType<wchar_t, SQL_C_WCHAR> lt_type;
    // Receives both lt_connect_key and dc_obj_key.
    Rdbms::ScalarDataType<long, SQL_C_SLONG> lt_connect_key;
    Rdbms::ScalarDataType<long, SQL_C_SLONG> lt_script_key;
    Rdbms::CompoundDataType<wchar_t, SQL_C_WCHAR> lt_source_schema;
    Rdbms::CompoundDataType<wchar_t, SQL_C_WCHAR> lt_source_table;
    Rdbms::CompoundDataType<wchar_t, SQL_C_WCHAR> lt_source_columns;
    Rdbms::CompoundDataType<wchar_t, SQL_C_WCHAR> lt_from_table;
    Rdbms::CompoundDataType<wchar_t, SQL_C_WCHAR> lt_view_table;
    Rdbms::CompoundDataType<wchar_t, SQL_C_WCHAR> lt_view_columns;
    Rdbms::CompoundDataType<wchar_t, SQL_C_WCHAR> lt_where_clause;
    Rdbms::CompoundDataType<wchar_t, SQL_C_WCHAR> lt_view_name;
    Rdbms::CompoundDataType<wchar_t, SQL_C_WCHAR> lt_view_where;
    Rdbms::CompoundDataType<wchar_t, SQL_C_WCHAR> lt_load_statement;
    // The connection columns come from the left-joined qv_dbc_connect row.
    Rdbms::CompoundDataType<wchar_t, SQL_C_WCHAR> dc_name;
    Rdbms::CompoundDataType<wchar_t, SQL_C_WCHAR> dc_type;
    Rdbms::CompoundDataType<wchar_t, SQL_C_WCHAR> dc_method;
    Rdbms::CompoundDataType<wchar_t, SQL_C_WCHAR> dc_host_id;
    Rdbms::CompoundDataType<wchar_t, SQL_C_WCHAR> dc_dblink_id;
    Rdbms::CompoundDataType<wchar_t, SQL_C_WCHAR> dc_database_id;
    Rdbms::CompoundDataType<wchar_t, SQL_C_WCHAR> dc_odbc_source;
    Rdbms::CompoundDataType<wchar_t, SQL_C_WCHAR> dc_attributes;
    // dc_wizard_set_key and dc_db_type_ind are read as numbers, not text.
    Rdbms::ScalarDataType<long, SQL_C_SLONG> dc_wizard_set_key;
    Rdbms::ScalarDataType<long, SQL_C_SLONG> dc_db_type_ind;

    // Select list, bind order and column numbers, in member order.
    std::vector<Rdbms::ColumnBinding> GetColumnBindings();
};
} // namespace Quorvelant::Dao
