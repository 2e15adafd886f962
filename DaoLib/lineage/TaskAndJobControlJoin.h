#pragma once

#include "DaoLib/lineage/ITaskAndJobControlJoin.h"
#include "rdbms/IStatement.h"

#include <memory>
#include <string>
#include <utility>

namespace Quorvelant::Dao
{
// qv_wrk_task_ctrl with its job and object, the conditions in the WHERE clause; the same text on every repository
// database.
class TaskAndJobControlJoin : public ITaskAndJobControlJoin
{
public:
    // texts: the table prefix and the statement terminator.
    TaskAndJobControlJoin(std::pair<std::wstring, std::wstring> texts, std::shared_ptr<Rdbms::IStatement> statement);

    RowSet<TaskAndJobControlJoinRow> Get(const std::wstring& objectName) override;

private:
    std::wstring tablePrefix;
    std::wstring statementTerminator;
    std::shared_ptr<Rdbms::IStatement> statement;
};
} // namespace Quorvelant::Dao
