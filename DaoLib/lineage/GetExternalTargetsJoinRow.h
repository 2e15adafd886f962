#pragma once

#include "rdbms/ColumnBinding.h"
#include "rdbms/CompoundDataType.h"
#include "rdbms/ScalarDataType.h"

#include <vector>

namespace Quorvelant::Dao
{
// A target and its connection's database type.
class GetExternalTargetsJoinRow
{
public:
    Rdbms::ScalarDataType<long, SQL_C_SLONG> dt_target_key;
    Rdbms::ScalarDataType<long, SQL_C_SLONG> dc_db_type_ind;

    // Select list, bind order and column numbers, in member order.
    std::vector<Rdbms::ColumnBinding> GetColumnBindings();
};
} // namespace Quorvelant::Dao
