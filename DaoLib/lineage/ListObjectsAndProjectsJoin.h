#pragma once

#include "DaoLib/core/RepositoryTable.h"
#include "DaoLib/lineage/IListObjectsAndProjectsJoin.h"
#include "rdbms/IStatement.h"

#include <memory>
#include <string>
#include <utility>

namespace Quorvelant::Dao
{
// qv_obj_object with its projects, groups and target, the same text on every repository database.
class ListObjectsAndProjectsJoin : public IListObjectsAndProjectsJoin, private RepositoryTable
{
public:
    ListObjectsAndProjectsJoin(RepositoryContext context, std::shared_ptr<Rdbms::IStatement> statement);

    RowSet<ListObjectsAndProjectsJoinRow> Get(const std::wstring& objectName) override;
};
} // namespace Quorvelant::Dao
