#pragma once

#include "rdbms/ColumnBinding.h"
#include "rdbms/CompoundDataType.h"
#include "rdbms/ScalarDataType.h"

#include <vector>

namespace Quorvelant::Dao
{
// A scheduler task with the name of its job.
class TasksForObjectAndSourceMappingsJoinRow
{
public:
    Rdbms::ScalarDataType<long, SQL_C_SLONG> wtc_job_key;
    Rdbms::ScalarDataType<long, SQL_C_SLONG> wtc_task_key;
    Rdbms::CompoundDataType<wchar_t, SQL_C_WCHAR> wjc_name;

    // Select list, bind order and column numbers, in member order.
    std::vector<Rdbms::ColumnBinding> GetColumnBindings();
};
} // namespace Quorvelant::Dao
