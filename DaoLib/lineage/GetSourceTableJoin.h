#pragma once

#include "DaoLib/core/RepositoryTable.h"
#include "DaoLib/lineage/IGetSourceTableJoin.h"

namespace Quorvelant::Dao
{
// The source-table look-up, the same text on every repository database.
class GetSourceTableJoin : public IGetSourceTableJoin, protected RepositoryTable
{
public:
    GetSourceTableJoin(RepositoryContext context, std::shared_ptr<Rdbms::IStatement> statement);

    RowSet<GetSourceTableRow> Get(std::int32_t objectKey, std::int32_t objectType) override;
};
} // namespace Quorvelant::Dao
