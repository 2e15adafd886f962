/*
 * Holds one qv_wrk_mon_job row as members generated from a single column list. After the job key
 * and 64-character name come seven weekday flags and first-day and last-day flags, then hour and
 * minute pairs for the nominal time and the period, and a prior-start elapsed value. Then come
 * groups for start, finish, run warn, run err, fin warn, fin err, fin ok and three checkpoints.
 * Each group has a one-character active flag, an elapsed value or counts where present, a
 * 4000-character param and a script key. The row ends with a notify timestamp, a 64-character
 * notify type and a last-updated timestamp.
 */
#pragma once

#include "DaoLib/core/RowColumns.h"

namespace Quorvelant::Dao
{
// The monitoring settings of a scheduler job, in qv_wrk_mon_job.
class WrkMonJobTableRow
{
public:
// Each entry gives a column name, its value kind (Long, Text or Timestamp) and a width. The width
// is 1 for numbers, timestamps and one-character flags, and the character length for longer text,
// such as 64 for the name and 4000 for each param.
#define YVD_COLUMNS(COLUMN)                    \
    COLUMN(wmj_job_key, Long, 1)               \
    COLUMN(wmj_job_name, Text, 64)             \
    COLUMN(wmj_mon, Text, 1)                   \
    COLUMN(wmj_tue, Text, 1)                   \
    COLUMN(wmj_wed, Text, 1)                   \
    COLUMN(wmj_thu, Text, 1)                   \
    COLUMN(wmj_fri, Text, 1)                   \
    COLUMN(wmj_sat, Text, 1)                   \
    COLUMN(wmj_sun, Text, 1)                   \
    COLUMN(wmj_first_day, Text, 1)             \
    COLUMN(wmj_last_day, Text, 1)              \
    COLUMN(wmj_nominal_hh, Long, 1)            \
    COLUMN(wmj_nominal_mm, Long, 1)            \
    COLUMN(wmj_period_hh, Long, 1)             \
    COLUMN(wmj_period_mm, Long, 1)             \
    COLUMN(wmj_prior_start_elapsed, Long, 1)   \
    COLUMN(wmj_start_active, Text, 1)          \
    COLUMN(wmj_start_elapsed, Long, 1)         \
    COLUMN(wmj_start_param, Text, 4000)        \
    COLUMN(wmj_start_script_key, Long, 1)      \
    COLUMN(wmj_finish_active, Text, 1)         \
    COLUMN(wmj_finish_elapsed, Long, 1)        \
    COLUMN(wmj_finish_param, Text, 4000)       \
    COLUMN(wmj_finish_script_key, Long, 1)     \
    COLUMN(wmj_run_warn_active, Text, 1)       \
    COLUMN(wmj_run_warn_count, Long, 1)        \
    COLUMN(wmj_run_warn_param, Text, 4000)     \
    COLUMN(wmj_run_warn_script_key, Long, 1)   \
    COLUMN(wmj_run_err_active, Text, 1)        \
    COLUMN(wmj_run_err_count, Long, 1)         \
    COLUMN(wmj_run_err_param, Text, 4000)      \
    COLUMN(wmj_run_err_script_key, Long, 1)    \
    COLUMN(wmj_fin_warn_active, Text, 1)       \
    COLUMN(wmj_fin_warn_count, Long, 1)        \
    COLUMN(wmj_fin_warn_param, Text, 4000)     \
    COLUMN(wmj_fin_warn_script_key, Long, 1)   \
    COLUMN(wmj_fin_err_active, Text, 1)        \
    COLUMN(wmj_fin_err_count, Long, 1)         \
    COLUMN(wmj_fin_err_param, Text, 4000)      \
    COLUMN(wmj_fin_err_script_key, Long, 1)    \
    COLUMN(wmj_fin_ok_active, Text, 1)         \
    COLUMN(wmj_fin_ok_param, Text, 4000)       \
    COLUMN(wmj_fin_ok_script_key, Long, 1)     \
    COLUMN(wmj_cp1_active, Text, 1)            \
    COLUMN(wmj_cp1_elapsed, Long, 1)           \
    COLUMN(wmj_cp1_task_count, Long, 1)        \
    COLUMN(wmj_cp1_info_count, Long, 1)        \
    COLUMN(wmj_cp1_param, Text, 4000)          \
    COLUMN(wmj_cp1_script_key, Long, 1)        \
    COLUMN(wmj_cp2_active, Text, 1)            \
    COLUMN(wmj_cp2_elapsed, Long, 1)           \
    COLUMN(wmj_cp2_task_count, Long, 1)        \
    COLUMN(wmj_cp2_info_count, Long, 1)        \
    COLUMN(wmj_cp2_param, Text, 4000)          \
    COLUMN(wmj_cp2_script_key, Long, 1)        \
    COLUMN(wmj_cp3_active, Text, 1)            \
    COLUMN(wmj_cp3_elapsed, Long, 1)           \
    COLUMN(wmj_cp3_task_count, Long, 1)        \
    COLUMN(wmj_cp3_info_count, Long, 1)        \
    COLUMN(wmj_cp3_param, Text, 4000)          \
    COLUMN(wmj_cp3_script_key, Long, 1)        \
    COLUMN(wmj_last_notify_date, Timestamp, 1) \
    COLUMN(wmj_last_notify_type, Text, 64)     \
    COLUMN(wmj_last_updated, Timestamp, 1)
    // The list is expanded here and undefined right after, so other row classes can define their
    // own YVD_COLUMNS in the same translation unit.
    YVD_ROW_COLUMNS(YVD_COLUMNS);
#undef YVD_COLUMNS
};
} // namespace Quorvelant::Dao
