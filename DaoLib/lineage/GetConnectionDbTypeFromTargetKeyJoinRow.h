#pragma once

#include "rdbms/ColumnBinding.h"
#include "rdbms/CompoundDataType.h"
#include "rdbms/ScalarDataType.h"

#include <vector>

namespace Quorvelant::Dao
{
// The connection of a target and its database type.
class GetConnectionDbTypeFromTargetKeyJoinRow
{
public:
    Rdbms::ScalarDataType<long, SQL_C_SLONG> dc_obj_key;
    Rdbms::ScalarDataType<long, SQL_C_SLONG> dc_db_type_ind;

    // Select list, bind order and column numbers, in member order.
    std::vector<Rdbms::ColumnBinding> GetColumnBindings();
};
} // namespace Quorvelant::Dao
