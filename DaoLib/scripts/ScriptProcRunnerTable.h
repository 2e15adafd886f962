#pragma once

#include "DaoLib/core/RepositoryTable.h"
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
class ScriptProcRunnerTable : public IScriptProcRunnerTable, private RepositoryTable
{
public:
    ScriptProcRunnerTable(RepositoryContext context, std::shared_ptr<Rdbms::IStatement> statement);

    ScriptProcRunnerTableRow Get() override;
    void Save(const ScriptProcRunnerTableRow& row) override;

private:
    std::wstring DeleteText() const;
    std::wstring InsertText(const ScriptProcRunnerTableRow& row) const;
};
} // namespace Quorvelant::Dao
