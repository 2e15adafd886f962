/*
 * Binds each column of qv_zul_api_audit_log to the row member of the same name, with the widths of
 * the row's column list; the pointers are into this object, so the bindings live only as long as
 * it does.
 */
#include "DaoLib/attributes/ZulCliAuditLogTableRow.h"

namespace Quorvelant::Dao
{
std::vector<Rdbms::ColumnBinding> ZulCliAuditLogTableRow::GetColumnBindings()
{
    return {
        {L"zaal_key", &zaal_key, 1, 0},
        {L"zaal_parent_key", &zaal_parent_key, 1, 0},
        {L"zaal_name", &zaal_name, 100, 0},
        {L"zaal_description", &zaal_description, 4000, 0},
        {L"zaal_time_started", &zaal_time_started, 1, 0},
        {L"zaal_time_finished", &zaal_time_finished, 1, 0},
        {L"zaal_result_code", &zaal_result_code, 1, 0},
        {L"zaal_result_message", &zaal_result_message, 4000, 0},
        {L"zaal_num_inserted", &zaal_num_inserted, 1, 0},
        {L"zaal_num_updated", &zaal_num_updated, 1, 0},
        {L"zaal_num_deleted", &zaal_num_deleted, 1, 0},
    };
}
} // namespace Quorvelant::Dao
