/*
 * Declares the qv_wrk_job_run table class, which implements IWrkJobRunTable with RepositoryTable's
 * helpers kept protected; its methods only read.
 */
#pragma once

#include "DaoLib/core/RepositoryTable.h"
#include "DaoLib/scheduler/IWrkJobRunTable.h"

namespace Quorvelant::Dao
{
// qv_wrk_job_run, the same on every repository database.
class WrkJobRunTable : public IWrkJobRunTable, protected RepositoryTable
{
public:
    WrkJobRunTable(RepositoryContext context, std::shared_ptr<Rdbms::IStatement> statement);

    RowSet<WrkJobRunTableRow> GetByJobKey(std::int32_t jobKey) override;
    RowSet<WrkJobRunTableRow> GetByName(const std::wstring& name) override;
    // True when at least one run row carries the job key.
    bool HasAnyRunsByJobKey(std::int32_t jobKey) override;
    std::optional<std::wstring> GetRunPassword(std::int32_t jobKey, std::int32_t sequence) override;
};
} // namespace Quorvelant::Dao
