/*
 * Lists the 26 qv_wrk_task_ctrl columns by name, each with the row member it binds to and a width.
 * The width is 64 for wtc_name and 1 for every other column, as in the row's column list.
 */
#include "DaoLib/scheduler/WrkTaskCtrlTableRow.h"

namespace Quorvelant::Dao
{
std::vector<Rdbms::ColumnBinding> WrkTaskCtrlTableRow::GetColumnBindings()
{
    // Entries follow the header's column order one for one, including wtc_task_key, which the
    // insert itself never writes.
    return {
        {L"wtc_task_key", &wtc_task_key, 1, 0},
        {L"wtc_job_key", &wtc_job_key, 1, 0},
        {L"wtc_obj_key", &wtc_obj_key, 1, 0},
        {L"wtc_name", &wtc_name, 64, 0},
        {L"wtc_type", &wtc_type, 1, 0},
        {L"wtc_sequence", &wtc_sequence, 1, 0},
        {L"wtc_obj_type", &wtc_obj_type, 1, 0},
        {L"wtc_action_type", &wtc_action_type, 1, 0},
        {L"wtc_order", &wtc_order, 1, 0},
        {L"wtc_order_a", &wtc_order_a, 1, 0},
        {L"wtc_order_b", &wtc_order_b, 1, 0},
        {L"wtc_order_c", &wtc_order_c, 1, 0},
        {L"wtc_run_status", &wtc_run_status, 1, 0},
        {L"wtc_audit_status", &wtc_audit_status, 1, 0},
        {L"wtc_started", &wtc_started, 1, 0},
        {L"wtc_completed", &wtc_completed, 1, 0},
        {L"wtc_avg_elapsed", &wtc_avg_elapsed, 1, 0},
        {L"wtc_avg_count", &wtc_avg_count, 1, 0},
        {L"wtc_task_fatal", &wtc_task_fatal, 1, 0},
        {L"wtc_task_error", &wtc_task_error, 1, 0},
        {L"wtc_task_warning", &wtc_task_warning, 1, 0},
        {L"wtc_task_info", &wtc_task_info, 1, 0},
        {L"wtc_task_okay", &wtc_task_okay, 1, 0},
        {L"wtc_chkp_number", &wtc_chkp_number, 1, 0},
        {L"wtc_abort_level", &wtc_abort_level, 1, 0},
        {L"wtc_action_ind", &wtc_action_ind, 1, 0},
    };
}
} // namespace Quorvelant::Dao
