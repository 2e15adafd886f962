#pragma once

#include "rdbms/ColumnBinding.h"
#include "rdbms/CompoundDataType.h"
#include "rdbms/ScalarDataType.h"

#include <vector>

namespace Quorvelant::Dao
{
// One numbered script line of a scheduler task, in qv_wrk_task_scr_line.
class WrkTaskScrLineTableRow
{
public:
    Rdbms::ScalarDataType<long, SQL_C_SLONG> wtsl_line_no;
    Rdbms::CompoundDataType<wchar_t, SQL_C_WCHAR> wtsl_line;

    // Select list, bind order and column numbers, in member order.
    std::vector<Rdbms::ColumnBinding> GetColumnBindings();
};
} // namespace Quorvelant::Dao
