/*
 * Lists, for each member of a qv_pro_header row, the column name, the member's address and a
 * width, as the Rdbms layer's ColumnBinding entries that query results are read into.
 */
#include "DaoLib/procedures/ProHeaderTableRow.h"

namespace Quorvelant::Dao
{
// The entries follow the order of the column list in ProHeaderTableRow.h and repeat its widths.
// Text columns carry their character limit, such as 64 for ph_name and 4000 for ph_purpose, and
// Long and Timestamp columns carry 1, so a column added there needs a matching entry here.
std::vector<Rdbms::ColumnBinding> ProHeaderTableRow::GetColumnBindings()
{
    return {
        {L"ph_obj_key", &ph_obj_key, 1, 0},
        {L"ph_name", &ph_name, 64, 0},
        {L"ph_purpose", &ph_purpose, 4000, 0},
        {L"ph_type", &ph_type, 1, 0},
        {L"ph_user_key", &ph_user_key, 1, 0},
        {L"ph_created", &ph_created, 1, 0},
        {L"ph_updated", &ph_updated, 1, 0},
        {L"ph_compiled", &ph_compiled, 1, 0},
        {L"ph_author", &ph_author, 64, 0},
        {L"ph_status", &ph_status, 64, 0},
        {L"ph_lock_ind", &ph_lock_ind, 1, 0},
        {L"ph_zmx_ind", &ph_zmx_ind, 1, 0},
        {L"ph_doc_1", &ph_doc_1, 4000, 0},
        {L"ph_doc_2", &ph_doc_2, 4000, 0},
        {L"ph_doc_3", &ph_doc_3, 4000, 0},
        {L"ph_checkout_by", &ph_checkout_by, 1, 0},
        {L"ph_checkout_till", &ph_checkout_till, 1, 0},
        {L"ph_checkout_reason", &ph_checkout_reason, 4000, 0},
        {L"ph_modified", &ph_modified, 1, 0},
        {L"ph_created_by", &ph_created_by, 64, 0},
        {L"ph_last_modify_by", &ph_last_modify_by, 64, 0},
        {L"ph_modify_history", &ph_modify_history, 4000, 0},
        {L"ph_template_type", &ph_template_type, 1, 0},
        {L"ph_template_key", &ph_template_key, 1, 0},
        {L"ph_connect_key", &ph_connect_key, 1, 0},
    };
}
} // namespace Quorvelant::Dao
