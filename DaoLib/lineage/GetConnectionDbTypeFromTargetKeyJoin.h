#pragma once

#include "DaoLib/core/RepositoryTable.h"
#include "DaoLib/lineage/IGetConnectionDbTypeFromTargetKeyJoin.h"
#include "rdbms/IStatement.h"

#include <memory>
#include <string>
#include <utility>

namespace Quorvelant::Dao
{
// qv_dbc_connect with qv_dbc_target, the same text on every repository database.
class GetConnectionDbTypeFromTargetKeyJoin : public IGetConnectionDbTypeFromTargetKeyJoin, private RepositoryTable
{
public:
    GetConnectionDbTypeFromTargetKeyJoin(RepositoryContext context, std::shared_ptr<Rdbms::IStatement> statement);

    RowSet<GetConnectionDbTypeFromTargetKeyJoinRow> Get(std::int32_t targetKey) override;
};
} // namespace Quorvelant::Dao
