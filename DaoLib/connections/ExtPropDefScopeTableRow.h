#pragma once

#include "rdbms/ColumnBinding.h"
#include "rdbms/CompoundDataType.h"
#include "rdbms/ScalarDataType.h"

#include <vector>

namespace Quorvelant::Dao
{
// One row of qv_ext_prop_def_scope: a definition enabled for a scope.
class ExtPropDefScopeTableRow
{
public:
    Rdbms::ScalarDataType<long, SQL_C_SLONG> epds_def_key;
    Rdbms::ScalarDataType<long, SQL_C_SLONG> epds_scope_id;

    // Select list, bind order and column numbers, in member order.
    std::vector<Rdbms::ColumnBinding> GetColumnBindings();
};
} // namespace Quorvelant::Dao
