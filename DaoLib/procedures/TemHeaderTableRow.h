#pragma once

#include "rdbms/ColumnBinding.h"
#include "rdbms/CompoundDataType.h"
#include "rdbms/ScalarDataType.h"

#include <vector>

namespace Quorvelant::Dao
{
// One row of qv_tem_header: a template header.
class TemHeaderTableRow
{
public:
    Rdbms::ScalarDataType<long, SQL_C_SLONG> th_obj_key;
    Rdbms::CompoundDataType<wchar_t, SQL_C_WCHAR> th_name;
    Rdbms::CompoundDataType<wchar_t, SQL_C_WCHAR> th_purpose;
    Rdbms::CompoundDataType<wchar_t, SQL_C_WCHAR> th_type;
    Rdbms::ScalarDataType<TIMESTAMP_STRUCT, SQL_C_TIMESTAMP> th_created;
    Rdbms::ScalarDataType<TIMESTAMP_STRUCT, SQL_C_TIMESTAMP> th_updated;
    Rdbms::CompoundDataType<wchar_t, SQL_C_WCHAR> th_author;
    // The repository user who holds the template for editing; NULL or 0 when nobody does.
    Rdbms::ScalarDataType<long, SQL_C_SLONG> th_user_key;
    Rdbms::CompoundDataType<wchar_t, SQL_C_WCHAR> th_status;
    Rdbms::ScalarDataType<long, SQL_C_SLONG> th_script_language_key;

    // Select list, bind order and column numbers, in member order.
    std::vector<Rdbms::ColumnBinding> GetColumnBindings();
};
} // namespace Quorvelant::Dao
