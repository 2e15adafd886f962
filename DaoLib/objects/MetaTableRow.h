#pragma once

#include "rdbms/ColumnBinding.h"
#include "rdbms/CompoundDataType.h"
#include "rdbms/ScalarDataType.h"

#include <vector>

namespace Quorvelant::Dao
{
// The header row of the repository, qv_meta.
class MetaTableRow
{
public:
    Rdbms::CompoundDataType<wchar_t, SQL_C_WCHAR> meta_name;
    Rdbms::CompoundDataType<wchar_t, SQL_C_WCHAR> meta_type_code;
    Rdbms::CompoundDataType<wchar_t, SQL_C_WCHAR> meta_type_desc;
    Rdbms::CompoundDataType<wchar_t, SQL_C_WCHAR> meta_tables;
    Rdbms::CompoundDataType<wchar_t, SQL_C_WCHAR> meta_database;
    Rdbms::CompoundDataType<wchar_t, SQL_C_WCHAR> meta_dss_schema;
    Rdbms::CompoundDataType<wchar_t, SQL_C_WCHAR> meta_satellite_ind;
    Rdbms::CompoundDataType<wchar_t, SQL_C_WCHAR> meta_parent_schema;
    Rdbms::CompoundDataType<wchar_t, SQL_C_WCHAR> meta_version_table_delete;
    Rdbms::CompoundDataType<wchar_t, SQL_C_WCHAR> meta_version_table_create;
    Rdbms::CompoundDataType<wchar_t, SQL_C_WCHAR> meta_version_script_delete;
    Rdbms::CompoundDataType<wchar_t, SQL_C_WCHAR> meta_version_script_save;
    Rdbms::CompoundDataType<wchar_t, SQL_C_WCHAR> meta_version_proc_delete;
    Rdbms::CompoundDataType<wchar_t, SQL_C_WCHAR> meta_version_proc_compile;
    Rdbms::CompoundDataType<wchar_t, SQL_C_WCHAR> meta_version_connect_delete;
    Rdbms::CompoundDataType<wchar_t, SQL_C_WCHAR> meta_version_connect_save;
    Rdbms::CompoundDataType<wchar_t, SQL_C_WCHAR> meta_version_template_save;
    Rdbms::CompoundDataType<wchar_t, SQL_C_WCHAR> meta_version_index_delete;
    Rdbms::ScalarDataType<long, SQL_C_SLONG> meta_icon_set;
    Rdbms::CompoundDataType<wchar_t, SQL_C_WCHAR> meta_flags;
    Rdbms::ScalarDataType<long, SQL_C_SLONG> meta_wizard_set_key;
    Rdbms::CompoundDataType<wchar_t, SQL_C_WCHAR> meta_version_template_delete;

    // Select list, bind order and column numbers, in member order.
    std::vector<Rdbms::ColumnBinding> GetColumnBindings();
};
} // namespace Quorvelant::Dao
