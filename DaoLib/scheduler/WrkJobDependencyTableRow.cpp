/*
 * Binds each qv_wrk_job_dependency column to its member for reading, with the sizes of the row
 * header: 64 for the two job names and 1 for the other columns.
 */
#include "DaoLib/scheduler/WrkJobDependencyTableRow.h"

namespace Quorvelant::Dao
{
std::vector<Rdbms::ColumnBinding> WrkJobDependencyTableRow::GetColumnBindings()
{
    return {
        {L"wjd_sequence", &wjd_sequence, 1, 0},
        {L"wjd_parent_job_name", &wjd_parent_job_name, 64, 0},
        {L"wjd_child_job_name", &wjd_child_job_name, 64, 0},
        {L"wjd_first_check_lag", &wjd_first_check_lag, 1, 0},
        {L"wjd_wait_interval", &wjd_wait_interval, 1, 0},
        {L"wjd_require_parent", &wjd_require_parent, 1, 0},
    };
}
} // namespace Quorvelant::Dao
