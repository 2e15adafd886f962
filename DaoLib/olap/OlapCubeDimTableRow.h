#pragma once

#include "rdbms/ColumnBinding.h"
#include "rdbms/CompoundDataType.h"
#include "rdbms/ScalarDataType.h"

#include <vector>

namespace Quorvelant::Dao
{
// One dimension of an OLAP cube, in qv_olap_cube_dim.
class OlapCubeDimTableRow
{
public:
    Rdbms::ScalarDataType<long, SQL_C_SLONG> ocd_obj_key;
    Rdbms::ScalarDataType<long, SQL_C_SLONG> ocd_dim_key;
    Rdbms::ScalarDataType<long, SQL_C_SLONG> ocd_cube_dim_key;
    Rdbms::CompoundDataType<wchar_t, SQL_C_WCHAR> ocd_aggregation;
    Rdbms::CompoundDataType<wchar_t, SQL_C_WCHAR> ocd_description;
    Rdbms::CompoundDataType<wchar_t, SQL_C_WCHAR> ocd_hie_name_style;
    Rdbms::CompoundDataType<wchar_t, SQL_C_WCHAR> ocd_member_name_style;
    Rdbms::CompoundDataType<wchar_t, SQL_C_WCHAR> ocd_name;
    Rdbms::CompoundDataType<wchar_t, SQL_C_WCHAR> ocd_visible_ind;
    Rdbms::CompoundDataType<wchar_t, SQL_C_WCHAR> ocd_process_dim_ind;
    Rdbms::ScalarDataType<long, SQL_C_SLONG> ocd_order;

    // Select list, bind order and column numbers, in member order.
    std::vector<Rdbms::ColumnBinding> GetColumnBindings();
};
} // namespace Quorvelant::Dao
