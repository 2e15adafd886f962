#pragma once

#include "rdbms/ColumnBinding.h"
#include "rdbms/CompoundDataType.h"
#include "rdbms/ScalarDataType.h"

#include <vector>

namespace Quorvelant::Dao
{
// One hierarchy of a cube dimension, in qv_cube_hie.
class CubeHieTableRow
{
public:
    Rdbms::ScalarDataType<long, SQL_C_SLONG> ch_dim_key;
    Rdbms::ScalarDataType<long, SQL_C_SLONG> ch_obj_key;
    Rdbms::ScalarDataType<long, SQL_C_SLONG> ch_hie_key;
    Rdbms::ScalarDataType<long, SQL_C_SLONG> ch_src_dim_key;
    Rdbms::ScalarDataType<long, SQL_C_SLONG> ch_src_hie_key;
    Rdbms::CompoundDataType<wchar_t, SQL_C_WCHAR> ch_name;
    Rdbms::CompoundDataType<wchar_t, SQL_C_WCHAR> ch_description;
    Rdbms::CompoundDataType<wchar_t, SQL_C_WCHAR> ch_attributes;
    Rdbms::CompoundDataType<wchar_t, SQL_C_WCHAR> ch_gen_spec;
    Rdbms::CompoundDataType<wchar_t, SQL_C_WCHAR> ch_active;
    Rdbms::ScalarDataType<long, SQL_C_SLONG> ch_order;

    // Select list, bind order and column numbers, in member order.
    std::vector<Rdbms::ColumnBinding> GetColumnBindings();
};
} // namespace Quorvelant::Dao
