#pragma once

#include "rdbms/ColumnBinding.h"
#include "rdbms/CompoundDataType.h"
#include "rdbms/ScalarDataType.h"

#include <vector>

namespace Quorvelant::Dao
{
// A connection with its data-type mapping set.
class DataTypeMappingByConnectionJoinRow
{
public:
    Rdbms::ScalarDataType<long, SQL_C_SLONG> dc_obj_key;
    Rdbms::CompoundDataType<wchar_t, SQL_C_WCHAR> dc_name;
    Rdbms::CompoundDataType<wchar_t, SQL_C_WCHAR> dc_type;
    Rdbms::CompoundDataType<wchar_t, SQL_C_WCHAR> dc_method;
    Rdbms::CompoundDataType<wchar_t, SQL_C_WCHAR> dc_database_id;
    Rdbms::CompoundDataType<wchar_t, SQL_C_WCHAR> dc_attributes;
    Rdbms::ScalarDataType<long, SQL_C_SLONG> dc_db_type_ind;
    Rdbms::ScalarDataType<long, SQL_C_SLONG> mws_wizard_set_key;
    Rdbms::CompoundDataType<wchar_t, SQL_C_WCHAR> mws_name;
    Rdbms::CompoundDataType<wchar_t, SQL_C_WCHAR> mws_description;

    // Select list, bind order and column numbers, in member order.
    std::vector<Rdbms::ColumnBinding> GetColumnBindings();
};
} // namespace Quorvelant::Dao
