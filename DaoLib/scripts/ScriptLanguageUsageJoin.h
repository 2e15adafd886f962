#pragma once

#include "DaoLib/core/RepositoryTable.h"
#include "DaoLib/core/StatementText.h"
#include "DaoLib/scripts/IScriptLanguageUsageJoin.h"
#include "rdbms/IStatement.h"

#include <memory>
#include <string>
#include <utility>

namespace Quorvelant::Dao
{
// The usage query: one text for every repository database.
class ScriptLanguageUsageJoin : public IScriptLanguageUsageJoin, private RepositoryTable
{
public:
    ScriptLanguageUsageJoin(RepositoryContext context, std::shared_ptr<Rdbms::IStatement> statement);

    RowSet<ScriptLanguageUsageJoinRow> GetAll() override;
};
} // namespace Quorvelant::Dao
