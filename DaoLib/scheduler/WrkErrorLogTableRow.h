#pragma once

#include "rdbms/ColumnBinding.h"
#include "rdbms/CompoundDataType.h"
#include "rdbms/ScalarDataType.h"

#include <vector>

namespace Quorvelant::Dao
{
// One error entry of a job run, in qv_wrk_error_log.
class WrkErrorLogTableRow
{
public:
    Rdbms::ScalarDataType<TIMESTAMP_STRUCT, SQL_C_TIMESTAMP> wd_time_stamp;
    Rdbms::ScalarDataType<long, SQL_C_SLONG> wd_sequence;
    Rdbms::CompoundDataType<wchar_t, SQL_C_WCHAR> wd_job;
    Rdbms::CompoundDataType<wchar_t, SQL_C_WCHAR> wd_task;
    Rdbms::CompoundDataType<wchar_t, SQL_C_WCHAR> wd_status;
    Rdbms::CompoundDataType<wchar_t, SQL_C_WCHAR> wd_message;
    Rdbms::CompoundDataType<wchar_t, SQL_C_WCHAR> wd_msg_type_code;
    Rdbms::CompoundDataType<wchar_t, SQL_C_WCHAR> wd_db_msg_code;
    Rdbms::CompoundDataType<wchar_t, SQL_C_WCHAR> wd_db_msg_desc;
    Rdbms::CompoundDataType<wchar_t, SQL_C_WCHAR> wd_severity;
    Rdbms::CompoundDataType<wchar_t, SQL_C_WCHAR> wd_action;
    Rdbms::ScalarDataType<long, SQL_C_SLONG> wd_task_key;
    Rdbms::ScalarDataType<long, SQL_C_SLONG> wd_job_key;
    Rdbms::ScalarDataType<long, SQL_C_SLONG> wd_row_number;

    // Select list, bind order and column numbers, in member order.
    std::vector<Rdbms::ColumnBinding> GetColumnBindings();
};
} // namespace Quorvelant::Dao
