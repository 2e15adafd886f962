#pragma once

#include "rdbms/ColumnBinding.h"
#include "rdbms/CompoundDataType.h"
#include "rdbms/ScalarDataType.h"

#include <vector>

namespace Quorvelant::Dao
{
// One row of qv_obj_versions: a saved version of a repository object.
class ObjVersionsTableRow
{
public:
    Rdbms::ScalarDataType<long, SQL_C_SLONG> ov_version_no;
    Rdbms::ScalarDataType<long, SQL_C_SLONG> ov_obj_key;
    Rdbms::CompoundDataType<wchar_t, SQL_C_WCHAR> ov_obj_name;
    Rdbms::ScalarDataType<long, SQL_C_SLONG> ov_obj_type_key;
    Rdbms::CompoundDataType<wchar_t, SQL_C_WCHAR> ov_version_description;
    Rdbms::CompoundDataType<wchar_t, SQL_C_WCHAR> ov_version_detail;
    Rdbms::ScalarDataType<TIMESTAMP_STRUCT, SQL_C_TIMESTAMP> ov_creation_date;
    Rdbms::ScalarDataType<TIMESTAMP_STRUCT, SQL_C_TIMESTAMP> ov_retain_till_date;
    Rdbms::ScalarDataType<long, SQL_C_SLONG> ov_target_key;

    // Select list, bind order and column numbers, in member order.
    std::vector<Rdbms::ColumnBinding> GetColumnBindings();
};
} // namespace Quorvelant::Dao
