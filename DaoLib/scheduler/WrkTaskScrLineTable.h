/*
 * Declares the one qv_wrk_task_scr_line reader used on every repository database. It implements
 * IWrkTaskScrLineTable and inherits RepositoryTable as protected, so callers see just the
 * interface.
 */
#pragma once

#include "DaoLib/core/RepositoryTable.h"
#include "DaoLib/scheduler/IWrkTaskScrLineTable.h"

namespace Quorvelant::Dao
{
// qv_wrk_task_scr_line, the same on every repository database.
class WrkTaskScrLineTable : public IWrkTaskScrLineTable, protected RepositoryTable
{
public:
    WrkTaskScrLineTable(RepositoryContext context, std::shared_ptr<Rdbms::IStatement> statement);

    RowSet<WrkTaskScrLineTableRow> GetByJobKeyTaskKeyAndSequence(std::int32_t jobKey, std::int32_t taskKey,
                                                                 std::int32_t sequence) override;
};
} // namespace Quorvelant::Dao
