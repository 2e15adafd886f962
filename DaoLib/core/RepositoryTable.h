#pragma once

#include "DaoLib/core/StatementText.h"
#include "rdbms/DatabaseType.h"
#include "rdbms/IMetadataRepository.h"
#include "rdbms/IStatement.h"

#include <memory>
#include <string>
#include <utility>

namespace Quorvelant::Dao
{
// What every table class is made with besides its statement: the repository's table prefix and statement
// terminator, copied from the repository when the object is made, and the repository's database type.
struct RepositoryContext
{
    // Without a type where the texts are alike on every database.
    RepositoryContext(std::wstring tablePrefix, std::wstring statementTerminator,
                      DatabaseType databaseType = DatabaseLocal)
        : tablePrefix(std::move(tablePrefix)), statementTerminator(std::move(statementTerminator)),
          databaseType(databaseType)
    {
    }
    RepositoryContext(std::pair<std::wstring, std::wstring> texts, DatabaseType databaseType = DatabaseLocal)
        : RepositoryContext(std::move(texts.first), std::move(texts.second), databaseType)
    {
    }

    std::wstring tablePrefix;
    std::wstring statementTerminator;
    DatabaseType databaseType;
};

// The context of the repository's settings; a type other than 2 to 5 is taken as it is.
RepositoryContext MakeRepositoryContext(const Rdbms::IMetadataRepository& repository);

// What a table class holds: the repository's context, and the statement that all its operations run on,
// shared with its creator and its row sets.
class RepositoryTable
{
protected:
    // className names the class when the statement is missing; a prefix that CheckTablePrefix refuses is
    // refused here too.
    RepositoryTable(RepositoryContext context, std::shared_ptr<Rdbms::IStatement> statement, const char* className);

    StatementText NewStatementText() const { return StatementText(context.tablePrefix, context.statementTerminator); }
    const RepositoryContext& GetContext() const { return context; }
    const std::wstring& GetTablePrefix() const { return context.tablePrefix; }
    const std::wstring& GetStatementTerminator() const { return context.statementTerminator; }
    DatabaseType GetRepositoryType() const { return context.databaseType; }
    Rdbms::IStatement& GetStatement() const { return *statement; }
    const std::shared_ptr<Rdbms::IStatement>& GetSharedStatement() const { return statement; }

    // Runs a change; false when the database reports that it touched no row (NoData, or a row count of 0).
    bool RunChange(const std::wstring& text) const;

private:
    RepositoryContext context;
    std::shared_ptr<Rdbms::IStatement> statement;
};
} // namespace Quorvelant::Dao
