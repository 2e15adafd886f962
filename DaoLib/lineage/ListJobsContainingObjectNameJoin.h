#pragma once

#include "DaoLib/lineage/IListJobsContainingObjectNameJoin.h"
#include "rdbms/IStatement.h"

#include <memory>
#include <string>
#include <utility>

namespace Quorvelant::Dao
{
// qv_wrk_task_ctrl with its job and object, the conditions in the join; the same text on every repository database.
class ListJobsContainingObjectNameJoin : public IListJobsContainingObjectNameJoin
{
public:
    // texts: the table prefix and the statement terminator.
    ListJobsContainingObjectNameJoin(std::pair<std::wstring, std::wstring> texts,
                                     std::shared_ptr<Rdbms::IStatement> statement);

    RowSet<ListJobsContainingObjectNameJoinRow> Get(const std::wstring& objectName) override;

private:
    std::wstring tablePrefix;
    std::wstring statementTerminator;
    std::shared_ptr<Rdbms::IStatement> statement;
};
} // namespace Quorvelant::Dao
