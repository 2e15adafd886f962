#pragma once

#include "DaoLib/core/StatementText.h"
#include "DaoLib/scripts/IScriptProcRunnerTable.h"
#include "rdbms/DatabaseType.h"
#include "rdbms/IStatement.h"

#include <memory>
#include <string>
#include <utility>

namespace Quorvelant::Dao
{
// The runner row: one text for every repository database. Knows the repository's type for the one
// transaction that holds its delete and insert together.
class ScriptProcRunnerTable : public IScriptProcRunnerTable
{
public:
    // texts: the table prefix and the statement terminator.
    ScriptProcRunnerTable(std::pair<std::wstring, std::wstring> texts, std::shared_ptr<Rdbms::IStatement> statement,
                          DatabaseType repositoryType);

    ScriptProcRunnerTableRow Get() override;
    void Save(const ScriptProcRunnerTableRow& row) override;

private:
    StatementText NewStatementText() const { return StatementText(tablePrefix, statementTerminator); }
    std::wstring DeleteText() const;
    std::wstring InsertText(const ScriptProcRunnerTableRow& row) const;

    std::wstring tablePrefix;
    std::wstring statementTerminator;
    std::shared_ptr<Rdbms::IStatement> statement;
    DatabaseType repositoryType;
};
} // namespace Quorvelant::Dao
