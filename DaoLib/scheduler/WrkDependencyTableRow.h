#pragma once

#include "DaoLib/core/RowColumns.h"

namespace Quorvelant::Dao
{
// One dependency between two tasks of a scheduler job, in qv_wrk_dependency.
class WrkDependencyTableRow
{
public:
#define YVD_COLUMNS(COLUMN)              \
    COLUMN(wdp_job_key, Long, 1)         \
    COLUMN(wdp_parent_task_key, Long, 1) \
    COLUMN(wdp_child_task_key, Long, 1)
    YVD_ROW_COLUMNS(YVD_COLUMNS);
#undef YVD_COLUMNS
};
} // namespace Quorvelant::Dao
