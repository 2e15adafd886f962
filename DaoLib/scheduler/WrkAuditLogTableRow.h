#pragma once

#include "rdbms/ColumnBinding.h"
#include "rdbms/CompoundDataType.h"
#include "rdbms/ScalarDataType.h"

#include <vector>

namespace Quorvelant::Dao
{
// One audit entry of a job run, in qv_wrk_audit_log.
class WrkAuditLogTableRow
{
public:
    Rdbms::ScalarDataType<TIMESTAMP_STRUCT, SQL_C_TIMESTAMP> wa_time_stamp;
    Rdbms::ScalarDataType<long, SQL_C_SLONG> wa_sequence;
    Rdbms::CompoundDataType<wchar_t, SQL_C_WCHAR> wa_job;
    Rdbms::CompoundDataType<wchar_t, SQL_C_WCHAR> wa_task;
    Rdbms::CompoundDataType<wchar_t, SQL_C_WCHAR> wa_status;
    Rdbms::CompoundDataType<wchar_t, SQL_C_WCHAR> wa_message;
    Rdbms::CompoundDataType<wchar_t, SQL_C_WCHAR> wa_db_msg_code;
    Rdbms::CompoundDataType<wchar_t, SQL_C_WCHAR> wa_db_msg_desc;
    Rdbms::ScalarDataType<long, SQL_C_SLONG> wa_task_key;
    Rdbms::ScalarDataType<long, SQL_C_SLONG> wa_job_key;
    Rdbms::ScalarDataType<long, SQL_C_SLONG> wa_row_number;

    // Select list, bind order and column numbers, in member order.
    std::vector<Rdbms::ColumnBinding> GetColumnBindings();
};
} // namespace Quorvelant::Dao
