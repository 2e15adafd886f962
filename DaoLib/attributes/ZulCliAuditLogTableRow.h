#pragma once

#include "rdbms/ColumnBinding.h"
#include "rdbms/CompoundDataType.h"
#include "rdbms/ScalarDataType.h"

#include <vector>

namespace Quorvelant::Dao
{
// One row of qv_zul_api_audit_log: one API or command-line operation and its outcome.
class ZulCliAuditLogTableRow
{
public:
    Rdbms::ScalarDataType<long, SQL_C_SLONG> zaal_key;
    Rdbms::ScalarDataType<long, SQL_C_SLONG> zaal_parent_key;
    Rdbms::CompoundDataType<wchar_t, SQL_C_WCHAR> zaal_name;
    Rdbms::CompoundDataType<wchar_t, SQL_C_WCHAR> zaal_description;
    Rdbms::ScalarDataType<TIMESTAMP_STRUCT, SQL_C_TIMESTAMP> zaal_time_started;
    Rdbms::ScalarDataType<TIMESTAMP_STRUCT, SQL_C_TIMESTAMP> zaal_time_finished;
    Rdbms::ScalarDataType<long, SQL_C_SLONG> zaal_result_code;
    Rdbms::CompoundDataType<wchar_t, SQL_C_WCHAR> zaal_result_message;
    Rdbms::ScalarDataType<long, SQL_C_SLONG> zaal_num_inserted;
    Rdbms::ScalarDataType<long, SQL_C_SLONG> zaal_num_updated;
    Rdbms::ScalarDataType<long, SQL_C_SLONG> zaal_num_deleted;

    std::vector<Rdbms::ColumnBinding> GetColumnBindings();
};
} // namespace Quorvelant::Dao
