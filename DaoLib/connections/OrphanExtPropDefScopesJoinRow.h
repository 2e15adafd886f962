#pragma once

#include "rdbms/ColumnBinding.h"
#include "rdbms/ScalarDataType.h"

#include <vector>

namespace Quorvelant::Dao
{
// One key of an orphaned link of qv_ext_prop_def_scope: a definition key or a scope id, as the query selects.
class OrphanExtPropDefScopesJoinRow
{
public:
    Rdbms::ScalarDataType<long, SQL_C_SLONG> eps_id;

    std::vector<Rdbms::ColumnBinding> GetColumnBindings();
};
} // namespace Quorvelant::Dao
