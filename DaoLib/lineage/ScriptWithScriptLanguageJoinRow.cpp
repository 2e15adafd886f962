/*
 * Binds the script header's twelve columns and the language's five by column name, with buffer
 * sizes copied from the header's declarations.
 */
#include "DaoLib/lineage/ScriptWithScriptLanguageJoinRow.h"

namespace Quorvelant::Dao
{
std::vector<Rdbms::ColumnBinding> ScriptWithScriptLanguageJoinRow::GetColumnBindings()
{
    // sl_key is NULL when no language row matches, even if sh_script_language_key holds a value;
    // sh_purpose and sl_description get 4000-character buffers.
    return {
        {L"sh_obj_key", &sh_obj_key, 1, 0},
        {L"sh_name", &sh_name, 64, 0},
        {L"sh_purpose", &sh_purpose, 4000, 0},
        {L"sh_type", &sh_type, 1, 0},
        {L"sh_user_key", &sh_user_key, 1, 0},
        {L"sh_connect_key", &sh_connect_key, 1, 0},
        {L"sh_author", &sh_author, 64, 0},
        {L"sh_status", &sh_status, 64, 0},
        {L"sh_lock_ind", &sh_lock_ind, 1, 0},
        {L"sh_template_type", &sh_template_type, 1, 0},
        {L"sh_template_key", &sh_template_key, 1, 0},
        {L"sh_script_language_key", &sh_script_language_key, 1, 0},
        {L"sl_key", &sl_key, 1, 0},
        {L"sl_name", &sl_name, 64, 0},
        {L"sl_description", &sl_description, 4000, 0},
        {L"sl_file_extension", &sl_file_extension, 64, 0},
        {L"sl_command", &sl_command, 256, 0},
    };
}
} // namespace Quorvelant::Dao
