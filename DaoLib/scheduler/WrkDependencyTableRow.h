#pragma once

#include "rdbms/ColumnBinding.h"
#include "rdbms/CompoundDataType.h"
#include "rdbms/ScalarDataType.h"

#include <vector>

namespace Quorvelant::Dao
{
// One dependency between two tasks of a scheduler job, in qv_wrk_dependency.
class WrkDependencyTableRow
{
public:
    Rdbms::ScalarDataType<long, SQL_C_SLONG> wdp_job_key;
    Rdbms::ScalarDataType<long, SQL_C_SLONG> wdp_parent_task_key;
    Rdbms::ScalarDataType<long, SQL_C_SLONG> wdp_child_task_key;

    // Select list, bind order and column numbers, in member order.
    std::vector<Rdbms::ColumnBinding> GetColumnBindings();
};
} // namespace Quorvelant::Dao
