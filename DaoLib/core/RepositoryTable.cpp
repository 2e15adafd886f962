/*
 * Builds table classes' shared context from repository settings, and makes each table check its
 * statement and prefix when it is made.
 */
#include "DaoLib/core/RepositoryTable.h"

#include "DaoLib/core/ChangeStatements.h"
#include "DaoLib/core/SqlLiterals.h"

#include <stdexcept>
#include <utility>

namespace Quorvelant::Dao
{
RepositoryContext MakeRepositoryContext(const Rdbms::IMetadataRepository& repository)
{
    // The type number is cast to DatabaseType without a range check.
    return {repository.GetTablePrefix(), repository.GetStatementTerminator(),
            static_cast<DatabaseType>(repository.GetType())};
}

RepositoryTable::RepositoryTable(RepositoryContext contextIn, std::shared_ptr<Rdbms::IStatement> statementIn,
                                 const char* className)
    : context(std::move(contextIn)), statement(std::move(statementIn))
{
    if (!statement)
        throw std::invalid_argument(std::string(className) + " needs a statement");
    // A refused prefix throws from the constructor, so no table object comes into being.
    CheckTablePrefix(context.tablePrefix);
}

bool RepositoryTable::RunChange(const std::wstring& text) const
{
    return RunChangeStatement(*statement, text);
}
} // namespace Quorvelant::Dao
