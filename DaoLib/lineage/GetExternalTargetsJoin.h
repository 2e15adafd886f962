#pragma once

#include "DaoLib/core/RepositoryTable.h"
#include "DaoLib/lineage/IGetExternalTargetsJoin.h"
#include "rdbms/IStatement.h"

#include <memory>
#include <string>
#include <utility>

namespace Quorvelant::Dao
{
// qv_dbc_target with qv_dbc_connect, the same text on every repository database.
class GetExternalTargetsJoin : public IGetExternalTargetsJoin, private RepositoryTable
{
public:
    GetExternalTargetsJoin(RepositoryContext context, std::shared_ptr<Rdbms::IStatement> statement);

    RowSet<GetExternalTargetsJoinRow> Get(std::int32_t excludedDbType) override;
};
} // namespace Quorvelant::Dao
