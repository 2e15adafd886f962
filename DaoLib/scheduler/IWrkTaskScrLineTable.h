#pragma once

#include "DaoLib/core/RowSet.h"
#include "DaoLib/scheduler/WrkTaskScrLineTableRow.h"

#include <cstdint>

namespace Quorvelant::Dao
{
// The script lines of scheduler tasks in qv_wrk_task_scr_line.
class IWrkTaskScrLineTable
{
public:
    virtual ~IWrkTaskScrLineTable() = default;
    // In line order.
    virtual RowSet<WrkTaskScrLineTableRow> GetByJobKeyTaskKeyAndSequence(std::int32_t jobKey, std::int32_t taskKey,
                                                                         std::int32_t sequence) = 0;
};
} // namespace Quorvelant::Dao
