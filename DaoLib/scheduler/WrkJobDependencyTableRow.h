#pragma once

#include "rdbms/ColumnBinding.h"
#include "rdbms/CompoundDataType.h"
#include "rdbms/ScalarDataType.h"

#include <vector>

namespace Quorvelant::Dao
{
// One dependency between two scheduler jobs, in qv_wrk_job_dependency: the child depends on the parent.
class WrkJobDependencyTableRow
{
public:
    Rdbms::ScalarDataType<long, SQL_C_SLONG> wjd_sequence;
    Rdbms::CompoundDataType<wchar_t, SQL_C_WCHAR> wjd_parent_job_name;
    Rdbms::CompoundDataType<wchar_t, SQL_C_WCHAR> wjd_child_job_name;
    Rdbms::ScalarDataType<long, SQL_C_SLONG> wjd_first_check_lag;
    Rdbms::ScalarDataType<long, SQL_C_SLONG> wjd_wait_interval;
    Rdbms::CompoundDataType<wchar_t, SQL_C_WCHAR> wjd_require_parent;

    // Select list, bind order and column numbers, in member order.
    std::vector<Rdbms::ColumnBinding> GetColumnBindings();
};
} // namespace Quorvelant::Dao
