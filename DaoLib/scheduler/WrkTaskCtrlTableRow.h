#pragma once

#include "rdbms/ColumnBinding.h"
#include "rdbms/CompoundDataType.h"
#include "rdbms/ScalarDataType.h"

#include <vector>

namespace Quorvelant::Dao
{
// One task of a scheduler job, in qv_wrk_task_ctrl.
class WrkTaskCtrlTableRow
{
public:
    Rdbms::ScalarDataType<long, SQL_C_SLONG> wtc_task_key;
    Rdbms::ScalarDataType<long, SQL_C_SLONG> wtc_job_key;
    Rdbms::ScalarDataType<long, SQL_C_SLONG> wtc_obj_key;
    Rdbms::CompoundDataType<wchar_t, SQL_C_WCHAR> wtc_name;
    Rdbms::CompoundDataType<wchar_t, SQL_C_WCHAR> wtc_type;
    Rdbms::ScalarDataType<long, SQL_C_SLONG> wtc_sequence;
    Rdbms::ScalarDataType<long, SQL_C_SLONG> wtc_obj_type;
    Rdbms::ScalarDataType<long, SQL_C_SLONG> wtc_action_type;
    Rdbms::ScalarDataType<long, SQL_C_SLONG> wtc_order;
    Rdbms::ScalarDataType<long, SQL_C_SLONG> wtc_order_a;
    Rdbms::ScalarDataType<long, SQL_C_SLONG> wtc_order_b;
    Rdbms::ScalarDataType<long, SQL_C_SLONG> wtc_order_c;
    Rdbms::CompoundDataType<wchar_t, SQL_C_WCHAR> wtc_run_status;
    Rdbms::CompoundDataType<wchar_t, SQL_C_WCHAR> wtc_audit_status;
    Rdbms::ScalarDataType<TIMESTAMP_STRUCT, SQL_C_TIMESTAMP> wtc_started;
    Rdbms::ScalarDataType<TIMESTAMP_STRUCT, SQL_C_TIMESTAMP> wtc_completed;
    Rdbms::ScalarDataType<long, SQL_C_SLONG> wtc_avg_elapsed;
    Rdbms::ScalarDataType<long, SQL_C_SLONG> wtc_avg_count;
    Rdbms::ScalarDataType<long, SQL_C_SLONG> wtc_task_fatal;
    Rdbms::ScalarDataType<long, SQL_C_SLONG> wtc_task_error;
    Rdbms::ScalarDataType<long, SQL_C_SLONG> wtc_task_warning;
    Rdbms::ScalarDataType<long, SQL_C_SLONG> wtc_task_info;
    Rdbms::ScalarDataType<long, SQL_C_SLONG> wtc_task_okay;
    Rdbms::ScalarDataType<long, SQL_C_SLONG> wtc_chkp_number;
    Rdbms::ScalarDataType<long, SQL_C_SLONG> wtc_abort_level;
    Rdbms::CompoundDataType<wchar_t, SQL_C_WCHAR> wtc_action_ind;

    // Select list, bind order and column numbers, in member order.
    std::vector<Rdbms::ColumnBinding> GetColumnBindings();
};
} // namespace Quorvelant::Dao
