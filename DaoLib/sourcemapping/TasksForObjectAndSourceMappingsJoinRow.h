#pragma once

#include "DaoLib/core/RowColumns.h"

namespace Quorvelant::Dao
{
// A scheduler task with the name of its job.
class TasksForObjectAndSourceMappingsJoinRow
{
public:
#define YVD_COLUMNS(COLUMN)       \
    COLUMN(wtc_job_key, Long, 1)  \
    COLUMN(wtc_task_key, Long, 1) \
    COLUMN(wjc_name, Text, 64)
    YVD_ROW_COLUMNS(YVD_COLUMNS);
#undef YVD_COLUMNS
};
} // namespace Quorvelant::Dao
