/*
 * Binds the eleven qv_wrk_audit_log columns to their row members. The text sizes of 64, 1, 1024
 * and 10 repeat the YVD_COLUMNS entries, and the numeric and timestamp columns take size 1.
 */
#include "DaoLib/scheduler/WrkAuditLogTableRow.h"

namespace Quorvelant::Dao
{
std::vector<Rdbms::ColumnBinding> WrkAuditLogTableRow::GetColumnBindings()
{
    return {
        {L"wa_time_stamp", &wa_time_stamp, 1, 0},
        {L"wa_sequence", &wa_sequence, 1, 0},
        {L"wa_job", &wa_job, 64, 0},
        {L"wa_task", &wa_task, 64, 0},
        {L"wa_status", &wa_status, 1, 0},
        {L"wa_message", &wa_message, 1024, 0},
        {L"wa_db_msg_code", &wa_db_msg_code, 10, 0},
        {L"wa_db_msg_desc", &wa_db_msg_desc, 1024, 0},
        {L"wa_task_key", &wa_task_key, 1, 0},
        {L"wa_job_key", &wa_job_key, 1, 0},
        {L"wa_row_number", &wa_row_number, 1, 0},
    };
}
} // namespace Quorvelant::Dao
