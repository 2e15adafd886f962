#include "DaoLib/core/RepositoryTable.h"

#include "DaoLib/core/SqlLiterals.h"
#include "DaoLib/core/TableStatements.h"

#include <stdexcept>

namespace Quorvelant::Dao
{
RepositoryTable::RepositoryTable(std::pair<std::wstring, std::wstring> texts,
                                 std::shared_ptr<Rdbms::IStatement> statementIn, const char* className)
    : tablePrefix(std::move(texts.first)), statementTerminator(std::move(texts.second)),
      statement(std::move(statementIn))
{
    if (!statement)
        throw std::invalid_argument(std::string(className) + " needs a statement");
    CheckTablePrefix(tablePrefix);
}

// Drivers differ in how they answer a change of no row: some with NoData, others with a row count of 0.
bool RepositoryTable::RunChange(const std::wstring& text) const
{
    if (RunStatement(*statement, text) == Rdbms::StatementResult::NoData)
        return false;
    const std::unique_ptr<int> rows = statement->GetRowCount();
    return !rows || *rows != 0;
}
} // namespace Quorvelant::Dao
