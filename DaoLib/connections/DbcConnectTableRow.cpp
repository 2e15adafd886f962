/*
 * Lists the column bindings for DbcConnectTableRow. Each entry pairs a column name with the
 * address of the member it fills and its width. Names, order and widths copy the YVD_COLUMNS list
 * in the header entry for entry, so a column added or widened there must be changed here too. Long
 * columns such as dc_obj_key and dc_wizard_set_key have width 1, and text columns carry their
 * character width, for example 4000 for dc_attributes.
 */
#include "DaoLib/connections/DbcConnectTableRow.h"

namespace Quorvelant::Dao
{
// The pointers refer to members of this object, so the returned bindings are valid only while this
// row exists at its current address.
std::vector<Rdbms::ColumnBinding> DbcConnectTableRow::GetColumnBindings()
{
    return {
        {L"dc_obj_key", &dc_obj_key, 1, 0},
        {L"dc_name", &dc_name, 64, 0},
        {L"dc_type", &dc_type, 1, 0},
        {L"dc_method", &dc_method, 64, 0},
        {L"dc_host_id", &dc_host_id, 64, 0},
        {L"dc_dblink_id", &dc_dblink_id, 1024, 0},
        {L"dc_database_id", &dc_database_id, 1024, 0},
        {L"dc_odbc_source", &dc_odbc_source, 64, 0},
        {L"dc_extract_userid", &dc_extract_userid, 1024, 0},
        {L"dc_extract_pwd", &dc_extract_pwd, 1024, 0},
        {L"dc_admin_userid", &dc_admin_userid, 1024, 0},
        {L"dc_admin_pwd", &dc_admin_pwd, 1024, 0},
        {L"dc_work_dir", &dc_work_dir, 256, 0},
        {L"dc_database_home", &dc_database_home, 256, 0},
        {L"dc_pre_login_act", &dc_pre_login_act, 64, 0},
        {L"dc_login_prompt", &dc_login_prompt, 64, 0},
        {L"dc_password_prompt", &dc_password_prompt, 64, 0},
        {L"dc_post_login_act", &dc_post_login_act, 64, 0},
        {L"dc_command_prompt", &dc_command_prompt, 64, 0},
        {L"dc_telnet_attributes", &dc_telnet_attributes, 4000, 0},
        {L"dc_attributes", &dc_attributes, 4000, 0},
        {L"dc_connect_string", &dc_connect_string, 4000, 0},
        {L"dc_server", &dc_server, 4000, 0},
        {L"dc_doc_1", &dc_doc_1, 4000, 0},
        {L"dc_doc_2", &dc_doc_2, 4000, 0},
        {L"dc_doc_3", &dc_doc_3, 4000, 0},
        {L"dc_doc_4", &dc_doc_4, 4000, 0},
        {L"dc_doc_5", &dc_doc_5, 4000, 0},
        {L"dc_doc_6", &dc_doc_6, 4000, 0},
        {L"dc_doc_7", &dc_doc_7, 4000, 0},
        {L"dc_doc_8", &dc_doc_8, 4000, 0},
        {L"dc_doc_9", &dc_doc_9, 4000, 0},
        {L"dc_doc_10", &dc_doc_10, 4000, 0},
        {L"dc_doc_11", &dc_doc_11, 4000, 0},
        {L"dc_doc_12", &dc_doc_12, 4000, 0},
        {L"dc_doc_13", &dc_doc_13, 4000, 0},
        {L"dc_doc_14", &dc_doc_14, 4000, 0},
        {L"dc_doc_15", &dc_doc_15, 4000, 0},
        {L"dc_doc_16", &dc_doc_16, 4000, 0},
        {L"dc_wizard_set_key", &dc_wizard_set_key, 1, 0},
        {L"dc_db_type_ind", &dc_db_type_ind, 1, 0},
        {L"dc_authentication", &dc_authentication, 4000, 0},
    };
}
} // namespace Quorvelant::Dao
