/*
 * Declares the row type that holds one run of a scheduler job, built from a column list that
 * YVD_ROW_COLUMNS expands into members; WrkJobRunTable selects rows of this type by job key or by
 * name.
 */
#pragma once

#include "DaoLib/core/RowColumns.h"

namespace Quorvelant::Dao
{
// One run of a scheduler job, in qv_wrk_job_run. The run password is not read with the run;
// WrkJobRunTable::GetRunPassword reads it on its own.
class WrkJobRunTableRow
{
public:
// Each entry gives a column name, its kind and a size: 1 for Long and Timestamp entries, and the
// length for Text. wjr_job_key and wjr_sequence together pick one run in GetRunPassword.
// WrkJobThreadTable's delete matches threads on the same pair, for runs with a given
// wjr_chkp_count. Many columns repeat those of qv_wrk_job_ctrl under the wjr_ prefix with the same
// sizes, such as 256 for the publish columns and 4000 for the document and attribute columns.
#define YVD_COLUMNS(COLUMN)                 \
    COLUMN(wjr_job_key, Long, 1)            \
    COLUMN(wjr_name, Text, 64)              \
    COLUMN(wjr_sequence, Long, 1)           \
    COLUMN(wjr_restart, Long, 1)            \
    COLUMN(wjr_status, Text, 1)             \
    COLUMN(wjr_scheduled, Timestamp, 1)     \
    COLUMN(wjr_started, Timestamp, 1)       \
    COLUMN(wjr_completed, Timestamp, 1)     \
    COLUMN(wjr_elapsed_hh, Long, 1)         \
    COLUMN(wjr_elapsed_mi, Long, 1)         \
    COLUMN(wjr_okay_count, Long, 1)         \
    COLUMN(wjr_info_count, Long, 1)         \
    COLUMN(wjr_warning_count, Long, 1)      \
    COLUMN(wjr_error_count, Long, 1)        \
    COLUMN(wjr_detail_count, Long, 1)       \
    COLUMN(wjr_chkp_count, Long, 1)         \
    COLUMN(wjr_chkp_number, Long, 1)        \
    COLUMN(wjr_user_key, Long, 1)           \
    COLUMN(wjr_max_threads, Long, 1)        \
    COLUMN(wjr_publish_okay, Text, 256)     \
    COLUMN(wjr_publish_fail, Text, 256)     \
    COLUMN(wjr_scheduler, Text, 8)          \
    COLUMN(wjr_okay_act_ind, Text, 1)       \
    COLUMN(wjr_fail_act_ind, Text, 1)       \
    COLUMN(wjr_warn_act_ind, Text, 1)       \
    COLUMN(wjr_publish_warn, Text, 256)     \
    COLUMN(wjr_run_userid, Text, 64)        \
    COLUMN(wjr_doc_1, Text, 4000)           \
    COLUMN(wjr_doc_2, Text, 4000)           \
    COLUMN(wjr_doc_3, Text, 4000)           \
    COLUMN(wjr_doc_4, Text, 4000)           \
    COLUMN(wjr_doc_5, Text, 4000)           \
    COLUMN(wjr_doc_6, Text, 4000)           \
    COLUMN(wjr_doc_7, Text, 4000)           \
    COLUMN(wjr_doc_8, Text, 4000)           \
    COLUMN(wjr_doc_9, Text, 4000)           \
    COLUMN(wjr_doc_10, Text, 4000)          \
    COLUMN(wjr_doc_11, Text, 4000)          \
    COLUMN(wjr_doc_12, Text, 4000)          \
    COLUMN(wjr_doc_13, Text, 4000)          \
    COLUMN(wjr_doc_14, Text, 4000)          \
    COLUMN(wjr_doc_15, Text, 4000)          \
    COLUMN(wjr_doc_16, Text, 4000)          \
    COLUMN(wjr_attribute1, Text, 4000)      \
    COLUMN(wjr_attribute2, Text, 4000)      \
    COLUMN(wjr_attribute3, Text, 4000)      \
    COLUMN(wjr_attribute4, Text, 4000)      \
    COLUMN(wjr_attribute5, Text, 4000)      \
    COLUMN(wjr_attribute6, Text, 4000)      \
    COLUMN(wjr_attribute7, Text, 4000)      \
    COLUMN(wjr_attribute8, Text, 4000)      \
    COLUMN(wjr_restart_after, Timestamp, 1) \
    COLUMN(wjr_idle_thread_wait, Long, 1)
    // As in the other row headers, YVD_COLUMNS is undefined right after use, so the next header
    // can reuse the name.
    YVD_ROW_COLUMNS(YVD_COLUMNS);
#undef YVD_COLUMNS
};
} // namespace Quorvelant::Dao
