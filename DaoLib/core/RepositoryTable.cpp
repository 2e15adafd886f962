#include "DaoLib/core/RepositoryTable.h"

#include <stdexcept>

namespace Quorvelant::Dao
{
RepositoryTable::RepositoryTable(std::pair<std::wstring, std::wstring> texts,
                                 std::shared_ptr<Rdbms::IStatement> statementIn, const char* name)
    : tablePrefix(std::move(texts.first)), statementTerminator(std::move(texts.second)),
      statement(std::move(statementIn))
{
    if (!statement)
        throw std::invalid_argument(std::string(name) + " needs a statement");
}
} // namespace Quorvelant::Dao
