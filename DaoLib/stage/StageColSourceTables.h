/*
 * Declares the source-table lookup over a privately inherited RepositoryTable, whose helpers build
 * and run the single query but stay hidden from users of the interface.
 */
#pragma once

#include "DaoLib/core/RepositoryTable.h"
#include "DaoLib/stage/IStageColSourceTables.h"
#include "rdbms/IStatement.h"

#include <memory>
#include <string>
#include <utility>

namespace Quorvelant::Dao
{
// The same query on every repository database.
class StageColSourceTables : public IStageColSourceTables, private RepositoryTable
{
public:
    StageColSourceTables(RepositoryContext context, std::shared_ptr<Rdbms::IStatement> statement);

    RowSet<StageColSourceTableRow> GetByObjKey(std::int32_t objKey) override;
};
} // namespace Quorvelant::Dao
