#pragma once

#include "rdbms/ColumnBinding.h"
#include "rdbms/CompoundDataType.h"
#include "rdbms/ScalarDataType.h"

#include <vector>

namespace Quorvelant::Dao
{
// One scheduler job of qv_wrk_job_ctrl. The run password is not read with the job;
// WrkJobCtrlTable::GetRunPassword reads it on its own.
class WrkJobCtrlTableRow
{
public:
    Rdbms::ScalarDataType<long, SQL_C_SLONG> wjc_job_key;
    Rdbms::CompoundDataType<wchar_t, SQL_C_WCHAR> wjc_name;
    Rdbms::CompoundDataType<wchar_t, SQL_C_WCHAR> wjc_description;
    Rdbms::ScalarDataType<long, SQL_C_SLONG> wjc_sequence;
    Rdbms::ScalarDataType<long, SQL_C_SLONG> wjc_group_key;
    Rdbms::ScalarDataType<long, SQL_C_SLONG> wjc_project_key;
    Rdbms::CompoundDataType<wchar_t, SQL_C_WCHAR> wjc_status;
    Rdbms::CompoundDataType<wchar_t, SQL_C_WCHAR> wjc_last_status;
    Rdbms::CompoundDataType<wchar_t, SQL_C_WCHAR> wjc_type;
    Rdbms::ScalarDataType<TIMESTAMP_STRUCT, SQL_C_TIMESTAMP> wjc_submitted;
    Rdbms::ScalarDataType<TIMESTAMP_STRUCT, SQL_C_TIMESTAMP> wjc_first_schedule;
    Rdbms::ScalarDataType<long, SQL_C_SLONG> wjc_start_hour;
    Rdbms::ScalarDataType<long, SQL_C_SLONG> wjc_start_minute;
    Rdbms::ScalarDataType<long, SQL_C_SLONG> wjc_start_day;
    Rdbms::ScalarDataType<long, SQL_C_SLONG> wjc_user_key;
    Rdbms::ScalarDataType<TIMESTAMP_STRUCT, SQL_C_TIMESTAMP> wjc_start_after;
    Rdbms::ScalarDataType<TIMESTAMP_STRUCT, SQL_C_TIMESTAMP> wjc_started;
    Rdbms::ScalarDataType<TIMESTAMP_STRUCT, SQL_C_TIMESTAMP> wjc_completed;
    Rdbms::ScalarDataType<long, SQL_C_SLONG> wjc_max_elapsed;
    Rdbms::ScalarDataType<long, SQL_C_SLONG> wjc_task_elapsed;
    Rdbms::ScalarDataType<long, SQL_C_SLONG> wjc_avg_elapsed;
    Rdbms::ScalarDataType<long, SQL_C_SLONG> wjc_avg_count;
    Rdbms::CompoundDataType<wchar_t, SQL_C_WCHAR> wjc_publish_okay;
    Rdbms::CompoundDataType<wchar_t, SQL_C_WCHAR> wjc_publish_fail;
    Rdbms::ScalarDataType<long, SQL_C_SLONG> wjc_task_fatal;
    Rdbms::ScalarDataType<long, SQL_C_SLONG> wjc_task_error;
    Rdbms::ScalarDataType<long, SQL_C_SLONG> wjc_task_warning;
    Rdbms::ScalarDataType<long, SQL_C_SLONG> wjc_task_info;
    Rdbms::ScalarDataType<long, SQL_C_SLONG> wjc_task_okay;
    Rdbms::ScalarDataType<long, SQL_C_SLONG> wjc_chkp_count;
    Rdbms::ScalarDataType<long, SQL_C_SLONG> wjc_max_threads;
    Rdbms::ScalarDataType<long, SQL_C_SLONG> wjc_priority;
    Rdbms::CompoundDataType<wchar_t, SQL_C_WCHAR> wjc_publish_flag;
    Rdbms::CompoundDataType<wchar_t, SQL_C_WCHAR> wjc_scheduler;
    Rdbms::ScalarDataType<long, SQL_C_SLONG> wjc_cust_sa_hh;
    Rdbms::ScalarDataType<long, SQL_C_SLONG> wjc_cust_sa_mm;
    Rdbms::ScalarDataType<long, SQL_C_SLONG> wjc_cust_sb_hh;
    Rdbms::ScalarDataType<long, SQL_C_SLONG> wjc_cust_sb_mm;
    Rdbms::ScalarDataType<long, SQL_C_SLONG> wjc_cust_min;
    Rdbms::ScalarDataType<long, SQL_C_SLONG> wjc_cust_days;
    Rdbms::CompoundDataType<wchar_t, SQL_C_WCHAR> wjc_warn_act_ind;
    Rdbms::CompoundDataType<wchar_t, SQL_C_WCHAR> wjc_publish_warn;
    Rdbms::CompoundDataType<wchar_t, SQL_C_WCHAR> wjc_run_userid;
    Rdbms::CompoundDataType<wchar_t, SQL_C_WCHAR> wjc_doc_1;
    Rdbms::CompoundDataType<wchar_t, SQL_C_WCHAR> wjc_doc_2;
    Rdbms::CompoundDataType<wchar_t, SQL_C_WCHAR> wjc_doc_3;
    Rdbms::CompoundDataType<wchar_t, SQL_C_WCHAR> wjc_doc_4;
    Rdbms::CompoundDataType<wchar_t, SQL_C_WCHAR> wjc_doc_5;
    Rdbms::CompoundDataType<wchar_t, SQL_C_WCHAR> wjc_doc_6;
    Rdbms::CompoundDataType<wchar_t, SQL_C_WCHAR> wjc_doc_7;
    Rdbms::CompoundDataType<wchar_t, SQL_C_WCHAR> wjc_doc_8;
    Rdbms::CompoundDataType<wchar_t, SQL_C_WCHAR> wjc_doc_9;
    Rdbms::CompoundDataType<wchar_t, SQL_C_WCHAR> wjc_doc_10;
    Rdbms::CompoundDataType<wchar_t, SQL_C_WCHAR> wjc_doc_11;
    Rdbms::CompoundDataType<wchar_t, SQL_C_WCHAR> wjc_doc_12;
    Rdbms::CompoundDataType<wchar_t, SQL_C_WCHAR> wjc_doc_13;
    Rdbms::CompoundDataType<wchar_t, SQL_C_WCHAR> wjc_doc_14;
    Rdbms::CompoundDataType<wchar_t, SQL_C_WCHAR> wjc_doc_15;
    Rdbms::CompoundDataType<wchar_t, SQL_C_WCHAR> wjc_doc_16;
    Rdbms::CompoundDataType<wchar_t, SQL_C_WCHAR> wjc_attribute1;
    Rdbms::CompoundDataType<wchar_t, SQL_C_WCHAR> wjc_attribute2;
    Rdbms::CompoundDataType<wchar_t, SQL_C_WCHAR> wjc_attribute3;
    Rdbms::CompoundDataType<wchar_t, SQL_C_WCHAR> wjc_attribute4;
    Rdbms::CompoundDataType<wchar_t, SQL_C_WCHAR> wjc_attribute5;
    Rdbms::CompoundDataType<wchar_t, SQL_C_WCHAR> wjc_attribute6;
    Rdbms::CompoundDataType<wchar_t, SQL_C_WCHAR> wjc_attribute7;
    Rdbms::CompoundDataType<wchar_t, SQL_C_WCHAR> wjc_attribute8;
    Rdbms::ScalarDataType<long, SQL_C_SLONG> wjc_idle_thread_wait;

    // Select list, bind order and column numbers, in member order.
    std::vector<Rdbms::ColumnBinding> GetColumnBindings();
};
} // namespace Quorvelant::Dao
