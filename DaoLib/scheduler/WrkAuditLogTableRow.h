/*
 * Declares an audit log row through the YVD_COLUMNS list, which YVD_ROW_COLUMNS turns into the
 * members bound in GetColumnBindings. Any column added here needs a matching binding there, with
 * the same size.
 */
#pragma once

#include "DaoLib/core/RowColumns.h"

namespace Quorvelant::Dao
{
// One audit entry of a job run, in qv_wrk_audit_log.
class WrkAuditLogTableRow
{
public:
#define YVD_COLUMNS(COLUMN)             \
    COLUMN(wa_time_stamp, Timestamp, 1) \
    COLUMN(wa_sequence, Long, 1)        \
    COLUMN(wa_job, Text, 64)            \
    COLUMN(wa_task, Text, 64)           \
    COLUMN(wa_status, Text, 1)          \
    COLUMN(wa_message, Text, 1024)      \
    COLUMN(wa_db_msg_code, Text, 10)    \
    COLUMN(wa_db_msg_desc, Text, 1024)  \
    COLUMN(wa_task_key, Long, 1)        \
    COLUMN(wa_job_key, Long, 1)         \
    COLUMN(wa_row_number, Long, 1)
    YVD_ROW_COLUMNS(YVD_COLUMNS);
#undef YVD_COLUMNS
};
} // namespace Quorvelant::Dao
