#pragma once

#include "rdbms/ColumnBinding.h"
#include "rdbms/CompoundDataType.h"
#include "rdbms/ScalarDataType.h"

#include <vector>

namespace Quorvelant::Dao
{
// One row of qv_obj_type: an object type.
class ObjTypeTableRow
{
public:
    Rdbms::ScalarDataType<long, SQL_C_SLONG> ot_type_key;
    Rdbms::CompoundDataType<wchar_t, SQL_C_WCHAR> ot_short_code;
    Rdbms::CompoundDataType<wchar_t, SQL_C_WCHAR> ot_description;
    Rdbms::CompoundDataType<wchar_t, SQL_C_WCHAR> ot_class;
    Rdbms::CompoundDataType<wchar_t, SQL_C_WCHAR> ot_pre_fix;
    Rdbms::CompoundDataType<wchar_t, SQL_C_WCHAR> ot_post_fix;
    Rdbms::CompoundDataType<wchar_t, SQL_C_WCHAR> ot_tablespace;
    Rdbms::CompoundDataType<wchar_t, SQL_C_WCHAR> ot_index_tablespace;
    Rdbms::ScalarDataType<long, SQL_C_SLONG> ot_like_obj;
    Rdbms::ScalarDataType<long, SQL_C_SLONG> ot_sub_type;
    Rdbms::ScalarDataType<long, SQL_C_SLONG> ot_position;
    Rdbms::CompoundDataType<wchar_t, SQL_C_WCHAR> ot_end_user_visible;
    Rdbms::CompoundDataType<wchar_t, SQL_C_WCHAR> ot_flags;
    Rdbms::CompoundDataType<wchar_t, SQL_C_WCHAR> ot_index_options;
    Rdbms::CompoundDataType<wchar_t, SQL_C_WCHAR> ot_storage_otions;
    Rdbms::CompoundDataType<wchar_t, SQL_C_WCHAR> ot_options;

    // Select list, bind order and column numbers, in member order.
    std::vector<Rdbms::ColumnBinding> GetColumnBindings();
};
} // namespace Quorvelant::Dao
