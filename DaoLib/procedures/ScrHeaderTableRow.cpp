/*
 * Lists, for each member of a qv_scr_header row, the column name, the member's address and a
 * width, as the ColumnBinding entries that query results are read into.
 */
#include "DaoLib/procedures/ScrHeaderTableRow.h"

namespace Quorvelant::Dao
{
// The entries follow the order of the column list in ScrHeaderTableRow.h, where sh_connect_key
// comes right after sh_user_key. Text columns carry their limit, such as 64 for sh_name or 4000
// for sh_purpose, and the others carry 1.
std::vector<Rdbms::ColumnBinding> ScrHeaderTableRow::GetColumnBindings()
{
    return {
        {L"sh_obj_key", &sh_obj_key, 1, 0},
        {L"sh_name", &sh_name, 64, 0},
        {L"sh_purpose", &sh_purpose, 4000, 0},
        {L"sh_type", &sh_type, 1, 0},
        {L"sh_user_key", &sh_user_key, 1, 0},
        {L"sh_connect_key", &sh_connect_key, 1, 0},
        {L"sh_created", &sh_created, 1, 0},
        {L"sh_updated", &sh_updated, 1, 0},
        {L"sh_compiled", &sh_compiled, 1, 0},
        {L"sh_author", &sh_author, 64, 0},
        {L"sh_status", &sh_status, 64, 0},
        {L"sh_doc_1", &sh_doc_1, 4000, 0},
        {L"sh_doc_2", &sh_doc_2, 4000, 0},
        {L"sh_doc_3", &sh_doc_3, 4000, 0},
        {L"sh_lock_ind", &sh_lock_ind, 1, 0},
        {L"sh_checkout_by", &sh_checkout_by, 1, 0},
        {L"sh_checkout_till", &sh_checkout_till, 1, 0},
        {L"sh_checkout_reason", &sh_checkout_reason, 4000, 0},
        {L"sh_modified", &sh_modified, 1, 0},
        {L"sh_created_by", &sh_created_by, 64, 0},
        {L"sh_last_modify_by", &sh_last_modify_by, 64, 0},
        {L"sh_modify_history", &sh_modify_history, 4000, 0},
        {L"sh_template_type", &sh_template_type, 1, 0},
        {L"sh_template_key", &sh_template_key, 1, 0},
        {L"sh_script_language_key", &sh_script_language_key, 1, 0},
    };
}
} // namespace Quorvelant::Dao
