#pragma once

#include "DaoLib/lineage/IListObjectsAndProjectsJoin.h"
#include "rdbms/IStatement.h"

#include <memory>
#include <string>
#include <utility>

namespace Quorvelant::Dao
{
// qv_obj_object with its projects, groups and target, the same text on every repository database.
class ListObjectsAndProjectsJoin : public IListObjectsAndProjectsJoin
{
public:
    // texts: the table prefix and the statement terminator.
    ListObjectsAndProjectsJoin(std::pair<std::wstring, std::wstring> texts,
                               std::shared_ptr<Rdbms::IStatement> statement);

    RowSet<ListObjectsAndProjectsJoinRow> Get(const std::wstring& objectName) override;

private:
    std::wstring tablePrefix;
    std::wstring statementTerminator;
    std::shared_ptr<Rdbms::IStatement> statement;
};
} // namespace Quorvelant::Dao
