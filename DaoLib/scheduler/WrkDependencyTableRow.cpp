/*
 * Binds the three key columns of qv_wrk_dependency to their row members, each with size 1.
 */
#include "DaoLib/scheduler/WrkDependencyTableRow.h"

namespace Quorvelant::Dao
{
std::vector<Rdbms::ColumnBinding> WrkDependencyTableRow::GetColumnBindings()
{
    return {
        {L"wdp_job_key", &wdp_job_key, 1, 0},
        {L"wdp_parent_task_key", &wdp_parent_task_key, 1, 0},
        {L"wdp_child_task_key", &wdp_child_task_key, 1, 0},
    };
}
} // namespace Quorvelant::Dao
