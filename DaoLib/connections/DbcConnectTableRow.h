/*
 * Defines DbcConnectTableRow, the buffer that holds one fetched qv_dbc_connect row. Its columns
 * are listed once in an X-macro. YVD_ROW_COLUMNS turns that list into the members that
 * DbcConnectTableRow.cpp binds by address. Each entry gives the column name, its kind (Long or
 * Text) and its width.
 */
#pragma once

#include "DaoLib/core/RowColumns.h"

namespace Quorvelant::Dao
{
// One row of qv_dbc_connect: a connection object and its settings.
class DbcConnectTableRow
{
public:
// The entry order, names and widths must match GetColumnBindings in the .cpp file. For example,
// dc_name is Text 64 in both places, and dc_obj_key is Long 1 in both.
#define YVD_COLUMNS(COLUMN)                  \
    COLUMN(dc_obj_key, Long, 1)              \
    COLUMN(dc_name, Text, 64)                \
    COLUMN(dc_type, Text, 1)                 \
    COLUMN(dc_method, Text, 64)              \
    COLUMN(dc_host_id, Text, 64)             \
    COLUMN(dc_dblink_id, Text, 1024)         \
    COLUMN(dc_database_id, Text, 1024)       \
    COLUMN(dc_odbc_source, Text, 64)         \
    COLUMN(dc_extract_userid, Text, 1024)    \
    COLUMN(dc_extract_pwd, Text, 1024)       \
    COLUMN(dc_admin_userid, Text, 1024)      \
    COLUMN(dc_admin_pwd, Text, 1024)         \
    COLUMN(dc_work_dir, Text, 256)           \
    COLUMN(dc_database_home, Text, 256)      \
    COLUMN(dc_pre_login_act, Text, 64)       \
    COLUMN(dc_login_prompt, Text, 64)        \
    COLUMN(dc_password_prompt, Text, 64)     \
    COLUMN(dc_post_login_act, Text, 64)      \
    COLUMN(dc_command_prompt, Text, 64)      \
    COLUMN(dc_telnet_attributes, Text, 4000) \
    COLUMN(dc_attributes, Text, 4000)        \
    COLUMN(dc_connect_string, Text, 4000)    \
    COLUMN(dc_server, Text, 4000)            \
    COLUMN(dc_doc_1, Text, 4000)             \
    COLUMN(dc_doc_2, Text, 4000)             \
    COLUMN(dc_doc_3, Text, 4000)             \
    COLUMN(dc_doc_4, Text, 4000)             \
    COLUMN(dc_doc_5, Text, 4000)             \
    COLUMN(dc_doc_6, Text, 4000)             \
    COLUMN(dc_doc_7, Text, 4000)             \
    COLUMN(dc_doc_8, Text, 4000)             \
    COLUMN(dc_doc_9, Text, 4000)             \
    COLUMN(dc_doc_10, Text, 4000)            \
    COLUMN(dc_doc_11, Text, 4000)            \
    COLUMN(dc_doc_12, Text, 4000)            \
    COLUMN(dc_doc_13, Text, 4000)            \
    COLUMN(dc_doc_14, Text, 4000)            \
    COLUMN(dc_doc_15, Text, 4000)            \
    COLUMN(dc_doc_16, Text, 4000)            \
    COLUMN(dc_wizard_set_key, Long, 1)       \
    COLUMN(dc_db_type_ind, Long, 1)          \
    COLUMN(dc_authentication, Text, 4000)
    // The #undef that follows frees the name YVD_COLUMNS, because each row header, such as
    // DbcDefaultTemplateTableRow.h, defines its own list under that name.
    YVD_ROW_COLUMNS(YVD_COLUMNS);
#undef YVD_COLUMNS
};
} // namespace Quorvelant::Dao
