#pragma once

#include "DaoLib/core/RowColumns.h"

namespace Quorvelant::Dao
{
// One thread of a job run, in qv_wrk_job_thread.
class WrkJobThreadTableRow
{
public:
#define YVD_COLUMNS(COLUMN)       \
    COLUMN(wjt_job_key, Long, 1)  \
    COLUMN(wjt_sequence, Long, 1) \
    COLUMN(wjt_thread, Long, 1)   \
    COLUMN(wjt_sid, Long, 1)      \
    COLUMN(wjt_serial, Long, 1)
    YVD_ROW_COLUMNS(YVD_COLUMNS);
#undef YVD_COLUMNS
};
} // namespace Quorvelant::Dao
