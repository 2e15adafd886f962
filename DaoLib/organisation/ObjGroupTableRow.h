#pragma once

#include "rdbms/ColumnBinding.h"
#include "rdbms/CompoundDataType.h"
#include "rdbms/ScalarDataType.h"

#include <vector>

namespace Quorvelant::Dao
{
// One row of qv_obj_group: a group of projects.
class ObjGroupTableRow
{
public:
    Rdbms::ScalarDataType<long, SQL_C_SLONG> og_group_key;
    Rdbms::CompoundDataType<wchar_t, SQL_C_WCHAR> og_description;
    Rdbms::CompoundDataType<wchar_t, SQL_C_WCHAR> og_active;
    Rdbms::CompoundDataType<wchar_t, SQL_C_WCHAR> og_purpose;
    Rdbms::ScalarDataType<long, SQL_C_SLONG> og_create_user_key;
    Rdbms::ScalarDataType<long, SQL_C_SLONG> og_modify_user_key;
    Rdbms::ScalarDataType<TIMESTAMP_STRUCT, SQL_C_TIMESTAMP> og_create_date;
    Rdbms::ScalarDataType<TIMESTAMP_STRUCT, SQL_C_TIMESTAMP> og_modify_date;
    Rdbms::CompoundDataType<wchar_t, SQL_C_WCHAR> og_type;
    Rdbms::CompoundDataType<wchar_t, SQL_C_WCHAR> og_user_doc_ind;
    Rdbms::CompoundDataType<wchar_t, SQL_C_WCHAR> og_tech_doc_ind;

    // Select list, bind order and column numbers, in member order.
    std::vector<Rdbms::ColumnBinding> GetColumnBindings();
    // og_active is exactly "Y" or "y".
    bool IsActive() const;
};
} // namespace Quorvelant::Dao
