#pragma once

#include "DaoLib/core/RepositoryTable.h"
#include "DaoLib/scheduler/IWrkJobThreadTable.h"
#include "rdbms/DatabaseType.h"

namespace Quorvelant::Dao
{
// qv_wrk_job_thread; its delete is a MERGE in the form SQL Server and Teradata share, which the DB2 and
// Oracle variants replace.
class WrkJobThreadTable : public IWrkJobThreadTable, protected RepositoryTable
{
public:
    WrkJobThreadTable(RepositoryContext context, std::shared_ptr<Rdbms::IStatement> statement);

    RowSet<WrkJobThreadTableRow> GetByJobKey(std::int32_t jobKey) override;
    bool DeleteThreadsOfSubJobs(std::int32_t chkpCount, std::int32_t sequence) override;

protected:
    virtual DatabaseType GetDatabaseType() const = 0;

    // " SELECT wjr_job_key, wjr_sequence FROM qv_wrk_job_run WHERE ..." of the runs asked for.
    void WriteSubJobs(StatementText& sql, std::int32_t chkpCount, std::int32_t sequence) const;
};
} // namespace Quorvelant::Dao
