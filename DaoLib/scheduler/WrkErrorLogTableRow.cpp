/*
 * Maps each column of an error log row to the member that receives its value when a row is read.
 */
#include "DaoLib/scheduler/WrkErrorLogTableRow.h"

namespace Quorvelant::Dao
{
// The entries repeat the column list of WrkErrorLogTableRow.h in the same order and with the same
// sizes, so a column changed there must be changed here too.
std::vector<Rdbms::ColumnBinding> WrkErrorLogTableRow::GetColumnBindings()
{
    return {
        {L"wd_time_stamp", &wd_time_stamp, 1, 0},
        {L"wd_sequence", &wd_sequence, 1, 0},
        {L"wd_job", &wd_job, 64, 0},
        {L"wd_task", &wd_task, 64, 0},
        {L"wd_status", &wd_status, 1, 0},
        {L"wd_message", &wd_message, 1024, 0},
        {L"wd_msg_type_code", &wd_msg_type_code, 10, 0},
        {L"wd_db_msg_code", &wd_db_msg_code, 10, 0},
        {L"wd_db_msg_desc", &wd_db_msg_desc, 1024, 0},
        {L"wd_severity", &wd_severity, 1, 0},
        {L"wd_action", &wd_action, 256, 0},
        {L"wd_task_key", &wd_task_key, 1, 0},
        {L"wd_job_key", &wd_job_key, 1, 0},
        {L"wd_row_number", &wd_row_number, 1, 0},
    };
}
} // namespace Quorvelant::Dao
