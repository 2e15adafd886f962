#pragma once

#include "DaoLib/core/RepositoryTable.h"
#include "DaoLib/lineage/ICollectAutoAddJoins.h"

namespace Quorvelant::Dao
{
// The auto-add look-up, the same text on every repository database.
class CollectAutoAddJoins : public ICollectAutoAddJoins, protected RepositoryTable
{
public:
    CollectAutoAddJoins(RepositoryContext context, std::shared_ptr<Rdbms::IStatement> statement);

    RowSet<CollectAutoAddJoinsRow> Get(std::int32_t groupKey, std::int32_t projectKey) override;
};
} // namespace Quorvelant::Dao
