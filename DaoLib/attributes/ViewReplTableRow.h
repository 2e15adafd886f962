#pragma once

#include "rdbms/ColumnBinding.h"
#include "rdbms/CompoundDataType.h"
#include "rdbms/ScalarDataType.h"

#include <vector>

namespace Quorvelant::Dao
{
// One row of qv_view_repl: a replication of a view.
class ViewReplTableRow
{
public:
    Rdbms::ScalarDataType<long, SQL_C_SLONG> vr_obj_key;
    Rdbms::ScalarDataType<long, SQL_C_SLONG> vr_repl_key;
    Rdbms::CompoundDataType<wchar_t, SQL_C_WCHAR> vr_view_name;
    Rdbms::ScalarDataType<long, SQL_C_SLONG> vr_target_key;
    Rdbms::CompoundDataType<wchar_t, SQL_C_WCHAR> vr_schema;
    Rdbms::CompoundDataType<wchar_t, SQL_C_WCHAR> vr_database;
    Rdbms::CompoundDataType<wchar_t, SQL_C_WCHAR> vr_description;
    Rdbms::CompoundDataType<wchar_t, SQL_C_WCHAR> vr_active;
    Rdbms::ScalarDataType<long, SQL_C_SLONG> vr_order;
    Rdbms::ScalarDataType<TIMESTAMP_STRUCT, SQL_C_TIMESTAMP> vr_created;
    Rdbms::ScalarDataType<TIMESTAMP_STRUCT, SQL_C_TIMESTAMP> vr_updated;
    Rdbms::ScalarDataType<TIMESTAMP_STRUCT, SQL_C_TIMESTAMP> vr_dbcreated_dt;
    Rdbms::ScalarDataType<TIMESTAMP_STRUCT, SQL_C_TIMESTAMP> vr_dbmodified_dt;
    Rdbms::CompoundDataType<wchar_t, SQL_C_WCHAR> vr_view_where;
    Rdbms::CompoundDataType<wchar_t, SQL_C_WCHAR> vr_type_ind;
    Rdbms::CompoundDataType<wchar_t, SQL_C_WCHAR> vr_attributes;
    Rdbms::CompoundDataType<wchar_t, SQL_C_WCHAR> vr_lock_mode;

    std::vector<Rdbms::ColumnBinding> GetColumnBindings();
};
} // namespace Quorvelant::Dao
