#pragma once

#include "rdbms/ColumnBinding.h"
#include "rdbms/ScalarDataType.h"

#include <vector>

namespace Quorvelant::Dao
{
// One row of qv_pro_gro_map: a project that belongs to a group.
class ProGroMapTableRow
{
public:
    Rdbms::ScalarDataType<long, SQL_C_SLONG> pgm_group_key;
    Rdbms::ScalarDataType<long, SQL_C_SLONG> pgm_project_key;

    // Select list, bind order and column numbers, in member order.
    std::vector<Rdbms::ColumnBinding> GetColumnBindings();
};
} // namespace Quorvelant::Dao
