#pragma once

#include "rdbms/ColumnBinding.h"
#include "rdbms/ScalarDataType.h"

#include <vector>

namespace Quorvelant::Dao
{
// A repository object named as a source table; bound by position.
class GetSourceTableRow
{
public:
    Rdbms::ScalarDataType<long, SQL_C_SLONG> oo_obj_key;
    Rdbms::ScalarDataType<long, SQL_C_SLONG> oo_type_key;

    // Select list, bind order and column numbers, in member order.
    std::vector<Rdbms::ColumnBinding> GetColumnBindings();
};
} // namespace Quorvelant::Dao
