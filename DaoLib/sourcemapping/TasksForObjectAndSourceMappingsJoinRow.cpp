/*
 * Binds the job and task keys as Long values and the job name as text of width 64, each under its
 * column name.
 */
#include "DaoLib/sourcemapping/TasksForObjectAndSourceMappingsJoinRow.h"

namespace Quorvelant::Dao
{
std::vector<Rdbms::ColumnBinding> TasksForObjectAndSourceMappingsJoinRow::GetColumnBindings()
{
    return {
        {L"wtc_job_key", &wtc_job_key, 1, 0},
        {L"wtc_task_key", &wtc_task_key, 1, 0},
        {L"wjc_name", &wjc_name, 64, 0},
    };
}
} // namespace Quorvelant::Dao
