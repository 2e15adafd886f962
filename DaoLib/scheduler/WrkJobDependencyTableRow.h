#pragma once

#include "DaoLib/core/RowColumns.h"

namespace Quorvelant::Dao
{
// One dependency between two scheduler jobs, in qv_wrk_job_dependency: the child depends on the parent.
class WrkJobDependencyTableRow
{
public:
#define YVD_COLUMNS(COLUMN)               \
    COLUMN(wjd_sequence, Long, 1)         \
    COLUMN(wjd_parent_job_name, Text, 64) \
    COLUMN(wjd_child_job_name, Text, 64)  \
    COLUMN(wjd_first_check_lag, Long, 1)  \
    COLUMN(wjd_wait_interval, Long, 1)    \
    COLUMN(wjd_require_parent, Text, 1)
    YVD_ROW_COLUMNS(YVD_COLUMNS);
#undef YVD_COLUMNS
};
} // namespace Quorvelant::Dao
