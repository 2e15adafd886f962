#pragma once

#include "rdbms/ColumnBinding.h"
#include "rdbms/CompoundDataType.h"
#include "rdbms/ScalarDataType.h"

#include <vector>

namespace Quorvelant::Dao
{
// One row of qv_dbc_connect: a connection object and its settings.
class DbcConnectTableRow
{
public:
    Rdbms::ScalarDataType<long, SQL_C_SLONG> dc_obj_key;
    Rdbms::CompoundDataType<wchar_t, SQL_C_WCHAR> dc_name;
    Rdbms::CompoundDataType<wchar_t, SQL_C_WCHAR> dc_type;
    Rdbms::CompoundDataType<wchar_t, SQL_C_WCHAR> dc_method;
    Rdbms::CompoundDataType<wchar_t, SQL_C_WCHAR> dc_host_id;
    Rdbms::CompoundDataType<wchar_t, SQL_C_WCHAR> dc_dblink_id;
    Rdbms::CompoundDataType<wchar_t, SQL_C_WCHAR> dc_database_id;
    Rdbms::CompoundDataType<wchar_t, SQL_C_WCHAR> dc_odbc_source;
    Rdbms::CompoundDataType<wchar_t, SQL_C_WCHAR> dc_extract_userid;
    Rdbms::CompoundDataType<wchar_t, SQL_C_WCHAR> dc_extract_pwd;
    Rdbms::CompoundDataType<wchar_t, SQL_C_WCHAR> dc_admin_userid;
    Rdbms::CompoundDataType<wchar_t, SQL_C_WCHAR> dc_admin_pwd;
    Rdbms::CompoundDataType<wchar_t, SQL_C_WCHAR> dc_work_dir;
    Rdbms::CompoundDataType<wchar_t, SQL_C_WCHAR> dc_database_home;
    Rdbms::CompoundDataType<wchar_t, SQL_C_WCHAR> dc_pre_login_act;
    Rdbms::CompoundDataType<wchar_t, SQL_C_WCHAR> dc_login_prompt;
    Rdbms::CompoundDataType<wchar_t, SQL_C_WCHAR> dc_password_prompt;
    Rdbms::CompoundDataType<wchar_t, SQL_C_WCHAR> dc_post_login_act;
    Rdbms::CompoundDataType<wchar_t, SQL_C_WCHAR> dc_command_prompt;
    Rdbms::CompoundDataType<wchar_t, SQL_C_WCHAR> dc_telnet_attributes;
    Rdbms::CompoundDataType<wchar_t, SQL_C_WCHAR> dc_attributes;
    Rdbms::CompoundDataType<wchar_t, SQL_C_WCHAR> dc_connect_string;
    Rdbms::CompoundDataType<wchar_t, SQL_C_WCHAR> dc_server;
    Rdbms::CompoundDataType<wchar_t, SQL_C_WCHAR> dc_doc_1;
    Rdbms::CompoundDataType<wchar_t, SQL_C_WCHAR> dc_doc_2;
    Rdbms::CompoundDataType<wchar_t, SQL_C_WCHAR> dc_doc_3;
    Rdbms::CompoundDataType<wchar_t, SQL_C_WCHAR> dc_doc_4;
    Rdbms::CompoundDataType<wchar_t, SQL_C_WCHAR> dc_doc_5;
    Rdbms::CompoundDataType<wchar_t, SQL_C_WCHAR> dc_doc_6;
    Rdbms::CompoundDataType<wchar_t, SQL_C_WCHAR> dc_doc_7;
    Rdbms::CompoundDataType<wchar_t, SQL_C_WCHAR> dc_doc_8;
    Rdbms::CompoundDataType<wchar_t, SQL_C_WCHAR> dc_doc_9;
    Rdbms::CompoundDataType<wchar_t, SQL_C_WCHAR> dc_doc_10;
    Rdbms::CompoundDataType<wchar_t, SQL_C_WCHAR> dc_doc_11;
    Rdbms::CompoundDataType<wchar_t, SQL_C_WCHAR> dc_doc_12;
    Rdbms::CompoundDataType<wchar_t, SQL_C_WCHAR> dc_doc_13;
    Rdbms::CompoundDataType<wchar_t, SQL_C_WCHAR> dc_doc_14;
    Rdbms::CompoundDataType<wchar_t, SQL_C_WCHAR> dc_doc_15;
    Rdbms::CompoundDataType<wchar_t, SQL_C_WCHAR> dc_doc_16;
    Rdbms::ScalarDataType<long, SQL_C_SLONG> dc_wizard_set_key;
    Rdbms::ScalarDataType<long, SQL_C_SLONG> dc_db_type_ind;
    Rdbms::CompoundDataType<wchar_t, SQL_C_WCHAR> dc_authentication;

    // Select list, bind order and column numbers, in member order.
    std::vector<Rdbms::ColumnBinding> GetColumnBindings();
};
} // namespace Quorvelant::Dao
