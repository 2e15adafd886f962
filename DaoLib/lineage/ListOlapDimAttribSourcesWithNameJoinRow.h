#pragma once

#include "rdbms/ColumnBinding.h"
#include "rdbms/CompoundDataType.h"
#include "rdbms/ScalarDataType.h"

#include <vector>

namespace Quorvelant::Dao
{
// An OLAP dimension attribute sourced from a warehouse column, with its object.
class ListOlapDimAttribSourcesWithNameJoinRow
{
public:
    Rdbms::ScalarDataType<long, SQL_C_SLONG> odas_obj_key;
    Rdbms::ScalarDataType<long, SQL_C_SLONG> oo_type_key;
    Rdbms::CompoundDataType<wchar_t, SQL_C_WCHAR> oo_name;
    Rdbms::CompoundDataType<wchar_t, SQL_C_WCHAR> oda_att_name;

    // Select list, bind order and column numbers, in member order.
    std::vector<Rdbms::ColumnBinding> GetColumnBindings();
};
} // namespace Quorvelant::Dao
