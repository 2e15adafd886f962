#pragma once

#include "DaoLib/core/RepositoryTable.h"
#include "DaoLib/lineage/IArtificialKeyJoin.h"

namespace Quorvelant::Dao
{
// The artificial-key look-up, the same text on every repository database.
class ArtificialKeyJoin : public IArtificialKeyJoin, protected RepositoryTable
{
public:
    ArtificialKeyJoin(RepositoryContext context, std::shared_ptr<Rdbms::IStatement> statement);

    RowSet<ArtificialKeyJoinRow> Get(std::int32_t objectType, std::int32_t objectKey) override;
};
} // namespace Quorvelant::Dao
