#pragma once

#include "DaoLib/core/RepositoryTable.h"
#include "DaoLib/stage/IStageTabKeys.h"
#include "rdbms/IStatement.h"

#include <memory>
#include <string>
#include <utility>

namespace Quorvelant::Dao
{
// The same query on every repository database.
class StageTabKeys : public IStageTabKeys, private RepositoryTable
{
public:
    StageTabKeys(RepositoryContext context, std::shared_ptr<Rdbms::IStatement> statement);

    RowSet<StageTabKeyRow> GetAll() override;
};
} // namespace Quorvelant::Dao
