#pragma once

#include "DaoLib/core/RepositoryTable.h"
#include "DaoLib/lineage/ITaskAndJobControlJoin.h"
#include "rdbms/IStatement.h"

#include <memory>
#include <string>
#include <utility>

namespace Quorvelant::Dao
{
// qv_wrk_task_ctrl with its job and object, the conditions in the WHERE clause; the same text on every repository
// database.
class TaskAndJobControlJoin : public ITaskAndJobControlJoin, private RepositoryTable
{
public:
    TaskAndJobControlJoin(RepositoryContext context, std::shared_ptr<Rdbms::IStatement> statement);

    RowSet<TaskAndJobControlJoinRow> Get(const std::wstring& objectName) override;
};
} // namespace Quorvelant::Dao
