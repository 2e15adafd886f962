/*
 * Declares the one qv_wrk_mon_job accessor used on every repository database. It implements
 * IWrkMonJobTable and inherits RepositoryTable only as protected, so callers see just the
 * interface.
 */
#pragma once

#include "DaoLib/core/RepositoryTable.h"
#include "DaoLib/scheduler/IWrkMonJobTable.h"

namespace Quorvelant::Dao
{
// qv_wrk_mon_job, the same on every repository database.
class WrkMonJobTable : public IWrkMonJobTable, protected RepositoryTable
{
public:
    WrkMonJobTable(RepositoryContext context, std::shared_ptr<Rdbms::IStatement> statement);

    RowSet<WrkMonJobTableRow> GetByJobKey(std::int32_t jobKey) override;
    RowSet<WrkMonJobTableRow> GetByJobName(const std::wstring& jobName) override;
    bool SetJobKeyByJobName(const std::wstring& jobName, std::int32_t jobKey) override;
};
} // namespace Quorvelant::Dao
