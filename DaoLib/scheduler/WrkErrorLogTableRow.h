/*
 * Declares the row type of qv_wrk_error_log through a column list that YVD_ROW_COLUMNS expands
 * into the row's members.
 */
#pragma once

#include "DaoLib/core/RowColumns.h"

namespace Quorvelant::Dao
{
// One error entry of a job run, in qv_wrk_error_log.
class WrkErrorLogTableRow
{
public:
// Each entry gives a column name, its kind and a size: 1 for Long and Timestamp, the length for
// Text.
#define YVD_COLUMNS(COLUMN)             \
    COLUMN(wd_time_stamp, Timestamp, 1) \
    COLUMN(wd_sequence, Long, 1)        \
    COLUMN(wd_job, Text, 64)            \
    COLUMN(wd_task, Text, 64)           \
    COLUMN(wd_status, Text, 1)          \
    COLUMN(wd_message, Text, 1024)      \
    COLUMN(wd_msg_type_code, Text, 10)  \
    COLUMN(wd_db_msg_code, Text, 10)    \
    COLUMN(wd_db_msg_desc, Text, 1024)  \
    COLUMN(wd_severity, Text, 1)        \
    COLUMN(wd_action, Text, 256)        \
    COLUMN(wd_task_key, Long, 1)        \
    COLUMN(wd_job_key, Long, 1)         \
    COLUMN(wd_row_number, Long, 1)
    // YVD_COLUMNS is undefined right after this expansion, so every other row header can define
    // its own list under the same name.
    YVD_ROW_COLUMNS(YVD_COLUMNS);
#undef YVD_COLUMNS
};
} // namespace Quorvelant::Dao
