#pragma once

#include "DaoLib/core/RepositoryTable.h"
#include "DaoLib/lineage/IIsTemplateLockedForEditJoin.h"
#include "rdbms/IStatement.h"

#include <memory>
#include <string>
#include <utility>

namespace Quorvelant::Dao
{
// qv_tem_header with qv_user_adm, the same text on every repository database.
class IsTemplateLockedForEditJoin : public IIsTemplateLockedForEditJoin, private RepositoryTable
{
public:
    IsTemplateLockedForEditJoin(RepositoryContext context, std::shared_ptr<Rdbms::IStatement> statement);

    RowSet<IsTemplateLockedForEditJoinRow> GetByTemplateKey(std::int32_t templateKey) override;
};
} // namespace Quorvelant::Dao
