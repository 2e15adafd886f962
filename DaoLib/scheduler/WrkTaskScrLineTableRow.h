#pragma once

#include "DaoLib/core/RowColumns.h"

namespace Quorvelant::Dao
{
// One numbered script line of a scheduler task, in qv_wrk_task_scr_line.
class WrkTaskScrLineTableRow
{
public:
#define YVD_COLUMNS(COLUMN)       \
    COLUMN(wtsl_line_no, Long, 1) \
    COLUMN(wtsl_line, Text, 4000)
    YVD_ROW_COLUMNS(YVD_COLUMNS);
#undef YVD_COLUMNS
};
} // namespace Quorvelant::Dao
