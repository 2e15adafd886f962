#pragma once

#include "rdbms/ColumnBinding.h"
#include "rdbms/CompoundDataType.h"
#include "rdbms/ScalarDataType.h"

#include <vector>

namespace Quorvelant::Dao
{
// One run of a scheduler job, in qv_wrk_job_run. The run password is not read with the run;
// WrkJobRunTable::GetRunPassword reads it on its own.
class WrkJobRunTableRow
{
public:
    Rdbms::ScalarDataType<long, SQL_C_SLONG> wjr_job_key;
    Rdbms::CompoundDataType<wchar_t, SQL_C_WCHAR> wjr_name;
    Rdbms::ScalarDataType<long, SQL_C_SLONG> wjr_sequence;
    Rdbms::ScalarDataType<long, SQL_C_SLONG> wjr_restart;
    Rdbms::CompoundDataType<wchar_t, SQL_C_WCHAR> wjr_status;
    Rdbms::ScalarDataType<TIMESTAMP_STRUCT, SQL_C_TIMESTAMP> wjr_scheduled;
    Rdbms::ScalarDataType<TIMESTAMP_STRUCT, SQL_C_TIMESTAMP> wjr_started;
    Rdbms::ScalarDataType<TIMESTAMP_STRUCT, SQL_C_TIMESTAMP> wjr_completed;
    Rdbms::ScalarDataType<long, SQL_C_SLONG> wjr_elapsed_hh;
    Rdbms::ScalarDataType<long, SQL_C_SLONG> wjr_elapsed_mi;
    Rdbms::ScalarDataType<long, SQL_C_SLONG> wjr_okay_count;
    Rdbms::ScalarDataType<long, SQL_C_SLONG> wjr_info_count;
    Rdbms::ScalarDataType<long, SQL_C_SLONG> wjr_warning_count;
    Rdbms::ScalarDataType<long, SQL_C_SLONG> wjr_error_count;
    Rdbms::ScalarDataType<long, SQL_C_SLONG> wjr_detail_count;
    Rdbms::ScalarDataType<long, SQL_C_SLONG> wjr_chkp_count;
    Rdbms::ScalarDataType<long, SQL_C_SLONG> wjr_chkp_number;
    Rdbms::ScalarDataType<long, SQL_C_SLONG> wjr_user_key;
    Rdbms::ScalarDataType<long, SQL_C_SLONG> wjr_max_threads;
    Rdbms::CompoundDataType<wchar_t, SQL_C_WCHAR> wjr_publish_okay;
    Rdbms::CompoundDataType<wchar_t, SQL_C_WCHAR> wjr_publish_fail;
    Rdbms::CompoundDataType<wchar_t, SQL_C_WCHAR> wjr_scheduler;
    Rdbms::CompoundDataType<wchar_t, SQL_C_WCHAR> wjr_okay_act_ind;
    Rdbms::CompoundDataType<wchar_t, SQL_C_WCHAR> wjr_fail_act_ind;
    Rdbms::CompoundDataType<wchar_t, SQL_C_WCHAR> wjr_warn_act_ind;
    Rdbms::CompoundDataType<wchar_t, SQL_C_WCHAR> wjr_publish_warn;
    Rdbms::CompoundDataType<wchar_t, SQL_C_WCHAR> wjr_run_userid;
    Rdbms::CompoundDataType<wchar_t, SQL_C_WCHAR> wjr_doc_1;
    Rdbms::CompoundDataType<wchar_t, SQL_C_WCHAR> wjr_doc_2;
    Rdbms::CompoundDataType<wchar_t, SQL_C_WCHAR> wjr_doc_3;
    Rdbms::CompoundDataType<wchar_t, SQL_C_WCHAR> wjr_doc_4;
    Rdbms::CompoundDataType<wchar_t, SQL_C_WCHAR> wjr_doc_5;
    Rdbms::CompoundDataType<wchar_t, SQL_C_WCHAR> wjr_doc_6;
    Rdbms::CompoundDataType<wchar_t, SQL_C_WCHAR> wjr_doc_7;
    Rdbms::CompoundDataType<wchar_t, SQL_C_WCHAR> wjr_doc_8;
    Rdbms::CompoundDataType<wchar_t, SQL_C_WCHAR> wjr_doc_9;
    Rdbms::CompoundDataType<wchar_t, SQL_C_WCHAR> wjr_doc_10;
    Rdbms::CompoundDataType<wchar_t, SQL_C_WCHAR> wjr_doc_11;
    Rdbms::CompoundDataType<wchar_t, SQL_C_WCHAR> wjr_doc_12;
    Rdbms::CompoundDataType<wchar_t, SQL_C_WCHAR> wjr_doc_13;
    Rdbms::CompoundDataType<wchar_t, SQL_C_WCHAR> wjr_doc_14;
    Rdbms::CompoundDataType<wchar_t, SQL_C_WCHAR> wjr_doc_15;
    Rdbms::CompoundDataType<wchar_t, SQL_C_WCHAR> wjr_doc_16;
    Rdbms::CompoundDataType<wchar_t, SQL_C_WCHAR> wjr_attribute1;
    Rdbms::CompoundDataType<wchar_t, SQL_C_WCHAR> wjr_attribute2;
    Rdbms::CompoundDataType<wchar_t, SQL_C_WCHAR> wjr_attribute3;
    Rdbms::CompoundDataType<wchar_t, SQL_C_WCHAR> wjr_attribute4;
    Rdbms::CompoundDataType<wchar_t, SQL_C_WCHAR> wjr_attribute5;
    Rdbms::CompoundDataType<wchar_t, SQL_C_WCHAR> wjr_attribute6;
    Rdbms::CompoundDataType<wchar_t, SQL_C_WCHAR> wjr_attribute7;
    Rdbms::CompoundDataType<wchar_t, SQL_C_WCHAR> wjr_attribute8;
    Rdbms::ScalarDataType<TIMESTAMP_STRUCT, SQL_C_TIMESTAMP> wjr_restart_after;
    Rdbms::ScalarDataType<long, SQL_C_SLONG> wjr_idle_thread_wait;

    // Select list, bind order and column numbers, in member order.
    std::vector<Rdbms::ColumnBinding> GetColumnBindings();
};
} // namespace Quorvelant::Dao
