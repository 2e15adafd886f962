#pragma once

#include "DaoLib/core/StatementText.h"
#include "DaoLib/scripts/IScriptLanguageUsageJoin.h"
#include "rdbms/IStatement.h"

#include <memory>
#include <string>
#include <utility>

namespace Quorvelant::Dao
{
// The usage query: one text for every repository database.
class ScriptLanguageUsageJoin : public IScriptLanguageUsageJoin
{
public:
    // texts: the table prefix and the statement terminator.
    ScriptLanguageUsageJoin(std::pair<std::wstring, std::wstring> texts, std::shared_ptr<Rdbms::IStatement> statement);

    RowSet<ScriptLanguageUsageJoinRow> GetAll() override;

private:
    std::wstring tablePrefix;
    std::wstring statementTerminator;
    std::shared_ptr<Rdbms::IStatement> statement;
};
} // namespace Quorvelant::Dao
