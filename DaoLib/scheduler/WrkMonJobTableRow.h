#pragma once

#include "rdbms/ColumnBinding.h"
#include "rdbms/CompoundDataType.h"
#include "rdbms/ScalarDataType.h"

#include <vector>

namespace Quorvelant::Dao
{
// The monitoring settings of a scheduler job, in qv_wrk_mon_job.
class WrkMonJobTableRow
{
public:
    Rdbms::ScalarDataType<long, SQL_C_SLONG> wmj_job_key;
    Rdbms::CompoundDataType<wchar_t, SQL_C_WCHAR> wmj_job_name;
    Rdbms::CompoundDataType<wchar_t, SQL_C_WCHAR> wmj_mon;
    Rdbms::CompoundDataType<wchar_t, SQL_C_WCHAR> wmj_tue;
    Rdbms::CompoundDataType<wchar_t, SQL_C_WCHAR> wmj_wed;
    Rdbms::CompoundDataType<wchar_t, SQL_C_WCHAR> wmj_thu;
    Rdbms::CompoundDataType<wchar_t, SQL_C_WCHAR> wmj_fri;
    Rdbms::CompoundDataType<wchar_t, SQL_C_WCHAR> wmj_sat;
    Rdbms::CompoundDataType<wchar_t, SQL_C_WCHAR> wmj_sun;
    Rdbms::CompoundDataType<wchar_t, SQL_C_WCHAR> wmj_first_day;
    Rdbms::CompoundDataType<wchar_t, SQL_C_WCHAR> wmj_last_day;
    Rdbms::ScalarDataType<long, SQL_C_SLONG> wmj_nominal_hh;
    Rdbms::ScalarDataType<long, SQL_C_SLONG> wmj_nominal_mm;
    Rdbms::ScalarDataType<long, SQL_C_SLONG> wmj_period_hh;
    Rdbms::ScalarDataType<long, SQL_C_SLONG> wmj_period_mm;
    Rdbms::ScalarDataType<long, SQL_C_SLONG> wmj_prior_start_elapsed;
    Rdbms::CompoundDataType<wchar_t, SQL_C_WCHAR> wmj_start_active;
    Rdbms::ScalarDataType<long, SQL_C_SLONG> wmj_start_elapsed;
    Rdbms::CompoundDataType<wchar_t, SQL_C_WCHAR> wmj_start_param;
    Rdbms::ScalarDataType<long, SQL_C_SLONG> wmj_start_script_key;
    Rdbms::CompoundDataType<wchar_t, SQL_C_WCHAR> wmj_finish_active;
    Rdbms::ScalarDataType<long, SQL_C_SLONG> wmj_finish_elapsed;
    Rdbms::CompoundDataType<wchar_t, SQL_C_WCHAR> wmj_finish_param;
    Rdbms::ScalarDataType<long, SQL_C_SLONG> wmj_finish_script_key;
    Rdbms::CompoundDataType<wchar_t, SQL_C_WCHAR> wmj_run_warn_active;
    Rdbms::ScalarDataType<long, SQL_C_SLONG> wmj_run_warn_count;
    Rdbms::CompoundDataType<wchar_t, SQL_C_WCHAR> wmj_run_warn_param;
    Rdbms::ScalarDataType<long, SQL_C_SLONG> wmj_run_warn_script_key;
    Rdbms::CompoundDataType<wchar_t, SQL_C_WCHAR> wmj_run_err_active;
    Rdbms::ScalarDataType<long, SQL_C_SLONG> wmj_run_err_count;
    Rdbms::CompoundDataType<wchar_t, SQL_C_WCHAR> wmj_run_err_param;
    Rdbms::ScalarDataType<long, SQL_C_SLONG> wmj_run_err_script_key;
    Rdbms::CompoundDataType<wchar_t, SQL_C_WCHAR> wmj_fin_warn_active;
    Rdbms::ScalarDataType<long, SQL_C_SLONG> wmj_fin_warn_count;
    Rdbms::CompoundDataType<wchar_t, SQL_C_WCHAR> wmj_fin_warn_param;
    Rdbms::ScalarDataType<long, SQL_C_SLONG> wmj_fin_warn_script_key;
    Rdbms::CompoundDataType<wchar_t, SQL_C_WCHAR> wmj_fin_err_active;
    Rdbms::ScalarDataType<long, SQL_C_SLONG> wmj_fin_err_count;
    Rdbms::CompoundDataType<wchar_t, SQL_C_WCHAR> wmj_fin_err_param;
    Rdbms::ScalarDataType<long, SQL_C_SLONG> wmj_fin_err_script_key;
    Rdbms::CompoundDataType<wchar_t, SQL_C_WCHAR> wmj_fin_ok_active;
    Rdbms::CompoundDataType<wchar_t, SQL_C_WCHAR> wmj_fin_ok_param;
    Rdbms::ScalarDataType<long, SQL_C_SLONG> wmj_fin_ok_script_key;
    Rdbms::CompoundDataType<wchar_t, SQL_C_WCHAR> wmj_cp1_active;
    Rdbms::ScalarDataType<long, SQL_C_SLONG> wmj_cp1_elapsed;
    Rdbms::ScalarDataType<long, SQL_C_SLONG> wmj_cp1_task_count;
    Rdbms::ScalarDataType<long, SQL_C_SLONG> wmj_cp1_info_count;
    Rdbms::CompoundDataType<wchar_t, SQL_C_WCHAR> wmj_cp1_param;
    Rdbms::ScalarDataType<long, SQL_C_SLONG> wmj_cp1_script_key;
    Rdbms::CompoundDataType<wchar_t, SQL_C_WCHAR> wmj_cp2_active;
    Rdbms::ScalarDataType<long, SQL_C_SLONG> wmj_cp2_elapsed;
    Rdbms::ScalarDataType<long, SQL_C_SLONG> wmj_cp2_task_count;
    Rdbms::ScalarDataType<long, SQL_C_SLONG> wmj_cp2_info_count;
    Rdbms::CompoundDataType<wchar_t, SQL_C_WCHAR> wmj_cp2_param;
    Rdbms::ScalarDataType<long, SQL_C_SLONG> wmj_cp2_script_key;
    Rdbms::CompoundDataType<wchar_t, SQL_C_WCHAR> wmj_cp3_active;
    Rdbms::ScalarDataType<long, SQL_C_SLONG> wmj_cp3_elapsed;
    Rdbms::ScalarDataType<long, SQL_C_SLONG> wmj_cp3_task_count;
    Rdbms::ScalarDataType<long, SQL_C_SLONG> wmj_cp3_info_count;
    Rdbms::CompoundDataType<wchar_t, SQL_C_WCHAR> wmj_cp3_param;
    Rdbms::ScalarDataType<long, SQL_C_SLONG> wmj_cp3_script_key;
    Rdbms::ScalarDataType<TIMESTAMP_STRUCT, SQL_C_TIMESTAMP> wmj_last_notify_date;
    Rdbms::CompoundDataType<wchar_t, SQL_C_WCHAR> wmj_last_notify_type;
    Rdbms::ScalarDataType<TIMESTAMP_STRUCT, SQL_C_TIMESTAMP> wmj_last_updated;

    // Select list, bind order and column numbers, in member order.
    std::vector<Rdbms::ColumnBinding> GetColumnBindings();
};
} // namespace Quorvelant::Dao
