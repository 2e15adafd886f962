/*
 * Holds one qv_wrk_task_ctrl row as members generated from one column list. The columns cover
 * task, job and object keys, name and type, ordering and status values, start and completion
 * timestamps, averages, severity counts, and checkpoint, abort and action settings.
 */
#pragma once

#include "DaoLib/core/RowColumns.h"

namespace Quorvelant::Dao
{
// One task of a scheduler job, in qv_wrk_task_ctrl.
class WrkTaskCtrlTableRow
{
public:
// wtc_name is the only entry wider than 1, and its 64 matches the width in the binding list.
#define YVD_COLUMNS(COLUMN)             \
    COLUMN(wtc_task_key, Long, 1)       \
    COLUMN(wtc_job_key, Long, 1)        \
    COLUMN(wtc_obj_key, Long, 1)        \
    COLUMN(wtc_name, Text, 64)          \
    COLUMN(wtc_type, Text, 1)           \
    COLUMN(wtc_sequence, Long, 1)       \
    COLUMN(wtc_obj_type, Long, 1)       \
    COLUMN(wtc_action_type, Long, 1)    \
    COLUMN(wtc_order, Long, 1)          \
    COLUMN(wtc_order_a, Long, 1)        \
    COLUMN(wtc_order_b, Long, 1)        \
    COLUMN(wtc_order_c, Long, 1)        \
    COLUMN(wtc_run_status, Text, 1)     \
    COLUMN(wtc_audit_status, Text, 1)   \
    COLUMN(wtc_started, Timestamp, 1)   \
    COLUMN(wtc_completed, Timestamp, 1) \
    COLUMN(wtc_avg_elapsed, Long, 1)    \
    COLUMN(wtc_avg_count, Long, 1)      \
    COLUMN(wtc_task_fatal, Long, 1)     \
    COLUMN(wtc_task_error, Long, 1)     \
    COLUMN(wtc_task_warning, Long, 1)   \
    COLUMN(wtc_task_info, Long, 1)      \
    COLUMN(wtc_task_okay, Long, 1)      \
    COLUMN(wtc_chkp_number, Long, 1)    \
    COLUMN(wtc_abort_level, Long, 1)    \
    COLUMN(wtc_action_ind, Text, 1)
    // Undefined right after use, so each row class can define its own YVD_COLUMNS.
    YVD_ROW_COLUMNS(YVD_COLUMNS);
#undef YVD_COLUMNS
};
} // namespace Quorvelant::Dao
