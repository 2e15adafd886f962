#include "DaoLib/core/RepositoryTable.h"

#include "DaoLib/core/ChangeStatements.h"
#include "DaoLib/core/SqlLiterals.h"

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

bool RepositoryTable::RunChange(const std::wstring& text) const
{
    return RunChangeStatement(*statement, text);
}
} // namespace Quorvelant::Dao
