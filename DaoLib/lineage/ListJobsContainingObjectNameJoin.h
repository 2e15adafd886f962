#pragma once

#include "DaoLib/core/RepositoryTable.h"
#include "DaoLib/lineage/IListJobsContainingObjectNameJoin.h"
#include "rdbms/IStatement.h"

#include <memory>
#include <string>
#include <utility>

namespace Quorvelant::Dao
{
// qv_wrk_task_ctrl with its job and object, the conditions in the join; the same text on every repository database.
class ListJobsContainingObjectNameJoin : public IListJobsContainingObjectNameJoin, private RepositoryTable
{
public:
    ListJobsContainingObjectNameJoin(RepositoryContext context, std::shared_ptr<Rdbms::IStatement> statement);

    RowSet<ListJobsContainingObjectNameJoinRow> Get(const std::wstring& objectName) override;
};
} // namespace Quorvelant::Dao
