#pragma once

#include "rdbms/ColumnBinding.h"
#include "rdbms/CompoundDataType.h"
#include "rdbms/ScalarDataType.h"

#include <vector>

namespace Quorvelant::Dao
{
// One row of qv_ext_prop_scope: a scope of extended properties.
class ExtPropScopeTableRow
{
public:
    Rdbms::ScalarDataType<long, SQL_C_SLONG> eps_id;
    Rdbms::CompoundDataType<wchar_t, SQL_C_WCHAR> eps_con_type;
    Rdbms::ScalarDataType<long, SQL_C_SLONG> eps_obj_type;
    Rdbms::ScalarDataType<long, SQL_C_SLONG> eps_db_type;

    // Select list, bind order and column numbers, in member order.
    std::vector<Rdbms::ColumnBinding> GetColumnBindings();
};
} // namespace Quorvelant::Dao
