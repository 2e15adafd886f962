#pragma once

#include "rdbms/ColumnBinding.h"
#include "rdbms/CompoundDataType.h"
#include "rdbms/ScalarDataType.h"

#include <vector>

namespace Quorvelant::Dao
{
// One row of qv_hie_header: a hierarchy of an object.
class HieHeaderTableRow
{
public:
    Rdbms::ScalarDataType<long, SQL_C_SLONG> hh_hie_key;
    Rdbms::ScalarDataType<long, SQL_C_SLONG> hh_obj_key;
    Rdbms::CompoundDataType<wchar_t, SQL_C_WCHAR> hh_name;
    Rdbms::CompoundDataType<wchar_t, SQL_C_WCHAR> hh_description;
    Rdbms::CompoundDataType<wchar_t, SQL_C_WCHAR> hh_maintained_ind;
    Rdbms::CompoundDataType<wchar_t, SQL_C_WCHAR> hh_table_schema;
    Rdbms::CompoundDataType<wchar_t, SQL_C_WCHAR> hh_table_name;

    // Select list, bind order and column numbers, in member order.
    std::vector<Rdbms::ColumnBinding> GetColumnBindings();
};
} // namespace Quorvelant::Dao
