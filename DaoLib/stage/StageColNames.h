/*
 * Declares the stage-column name lookup; RepositoryTable is inherited privately, so its statement
 * and prefix helpers serve the query without becoming part of the class's public face.
 */
#pragma once

#include "DaoLib/core/RepositoryTable.h"
#include "DaoLib/stage/IStageColNames.h"
#include "rdbms/IStatement.h"

#include <memory>
#include <string>
#include <utility>

namespace Quorvelant::Dao
{
// The same query on every repository database.
class StageColNames : public IStageColNames, private RepositoryTable
{
public:
    StageColNames(RepositoryContext context, std::shared_ptr<Rdbms::IStatement> statement);

    RowSet<StageColNameRow> GetBySourceColumn(std::int32_t objKey, const std::wstring& sourceColumn) override;
};
} // namespace Quorvelant::Dao
