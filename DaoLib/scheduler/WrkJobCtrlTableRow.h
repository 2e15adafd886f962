/*
 * Declares the row type that holds one job of qv_wrk_job_ctrl, built from a column list that
 * YVD_ROW_COLUMNS expands into members; WrkJobCtrlTable selects rows of this type in GetAll and
 * GetByName.
 */
#pragma once

#include "DaoLib/core/RowColumns.h"

namespace Quorvelant::Dao
{
// One scheduler job of qv_wrk_job_ctrl. The run password is not read with the job;
// WrkJobCtrlTable::GetRunPassword reads it on its own.
class WrkJobCtrlTableRow
{
public:
// Each entry gives a column name, its kind and a size: 1 for Long and Timestamp entries, and the
// length for Text entries, such as 64 for wjc_name. wjc_job_key is the key that RenameJob,
// DeleteByJobKey and GetRunPassword match on. wjc_name is matched upper-cased by GetByName and
// RenameJob, and wjc_user_key is what SetUserKeyByName writes. The list ends with sixteen document
// columns and eight attribute columns of size 4000 each, followed by wjc_idle_thread_wait.
#define YVD_COLUMNS(COLUMN)                  \
    COLUMN(wjc_job_key, Long, 1)             \
    COLUMN(wjc_name, Text, 64)               \
    COLUMN(wjc_description, Text, 256)       \
    COLUMN(wjc_sequence, Long, 1)            \
    COLUMN(wjc_group_key, Long, 1)           \
    COLUMN(wjc_project_key, Long, 1)         \
    COLUMN(wjc_status, Text, 1)              \
    COLUMN(wjc_last_status, Text, 1)         \
    COLUMN(wjc_type, Text, 1)                \
    COLUMN(wjc_submitted, Timestamp, 1)      \
    COLUMN(wjc_first_schedule, Timestamp, 1) \
    COLUMN(wjc_start_hour, Long, 1)          \
    COLUMN(wjc_start_minute, Long, 1)        \
    COLUMN(wjc_start_day, Long, 1)           \
    COLUMN(wjc_user_key, Long, 1)            \
    COLUMN(wjc_start_after, Timestamp, 1)    \
    COLUMN(wjc_started, Timestamp, 1)        \
    COLUMN(wjc_completed, Timestamp, 1)      \
    COLUMN(wjc_max_elapsed, Long, 1)         \
    COLUMN(wjc_task_elapsed, Long, 1)        \
    COLUMN(wjc_avg_elapsed, Long, 1)         \
    COLUMN(wjc_avg_count, Long, 1)           \
    COLUMN(wjc_publish_okay, Text, 256)      \
    COLUMN(wjc_publish_fail, Text, 256)      \
    COLUMN(wjc_task_fatal, Long, 1)          \
    COLUMN(wjc_task_error, Long, 1)          \
    COLUMN(wjc_task_warning, Long, 1)        \
    COLUMN(wjc_task_info, Long, 1)           \
    COLUMN(wjc_task_okay, Long, 1)           \
    COLUMN(wjc_chkp_count, Long, 1)          \
    COLUMN(wjc_max_threads, Long, 1)         \
    COLUMN(wjc_priority, Long, 1)            \
    COLUMN(wjc_publish_flag, Text, 1)        \
    COLUMN(wjc_scheduler, Text, 8)           \
    COLUMN(wjc_cust_sa_hh, Long, 1)          \
    COLUMN(wjc_cust_sa_mm, Long, 1)          \
    COLUMN(wjc_cust_sb_hh, Long, 1)          \
    COLUMN(wjc_cust_sb_mm, Long, 1)          \
    COLUMN(wjc_cust_min, Long, 1)            \
    COLUMN(wjc_cust_days, Long, 1)           \
    COLUMN(wjc_warn_act_ind, Text, 1)        \
    COLUMN(wjc_publish_warn, Text, 256)      \
    COLUMN(wjc_run_userid, Text, 64)         \
    COLUMN(wjc_doc_1, Text, 4000)            \
    COLUMN(wjc_doc_2, Text, 4000)            \
    COLUMN(wjc_doc_3, Text, 4000)            \
    COLUMN(wjc_doc_4, Text, 4000)            \
    COLUMN(wjc_doc_5, Text, 4000)            \
    COLUMN(wjc_doc_6, Text, 4000)            \
    COLUMN(wjc_doc_7, Text, 4000)            \
    COLUMN(wjc_doc_8, Text, 4000)            \
    COLUMN(wjc_doc_9, Text, 4000)            \
    COLUMN(wjc_doc_10, Text, 4000)           \
    COLUMN(wjc_doc_11, Text, 4000)           \
    COLUMN(wjc_doc_12, Text, 4000)           \
    COLUMN(wjc_doc_13, Text, 4000)           \
    COLUMN(wjc_doc_14, Text, 4000)           \
    COLUMN(wjc_doc_15, Text, 4000)           \
    COLUMN(wjc_doc_16, Text, 4000)           \
    COLUMN(wjc_attribute1, Text, 4000)       \
    COLUMN(wjc_attribute2, Text, 4000)       \
    COLUMN(wjc_attribute3, Text, 4000)       \
    COLUMN(wjc_attribute4, Text, 4000)       \
    COLUMN(wjc_attribute5, Text, 4000)       \
    COLUMN(wjc_attribute6, Text, 4000)       \
    COLUMN(wjc_attribute7, Text, 4000)       \
    COLUMN(wjc_attribute8, Text, 4000)       \
    COLUMN(wjc_idle_thread_wait, Long, 1)
    // YVD_COLUMNS is undefined right after this expansion, so the other row headers can define
    // their own lists under that name when they are included together.
    YVD_ROW_COLUMNS(YVD_COLUMNS);
#undef YVD_COLUMNS
};
} // namespace Quorvelant::Dao
