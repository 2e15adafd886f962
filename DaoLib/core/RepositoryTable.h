#pragma once

#include "DaoLib/core/StatementText.h"
#include "rdbms/IStatement.h"

#include <memory>
#include <string>
#include <utility>

namespace Quorvelant::Dao
{
// What a table class holds: copies of the repository's table prefix and statement terminator, taken when
// it is made, and the statement every operation runs on.
class RepositoryTable
{
public:
    // texts: the table prefix and the statement terminator. name labels the error of a missing statement.
    RepositoryTable(std::pair<std::wstring, std::wstring> texts, std::shared_ptr<Rdbms::IStatement> statement,
                    const char* name);

protected:
    StatementText NewStatementText() const { return StatementText(tablePrefix, statementTerminator); }

    Rdbms::IStatement& GetStatement() const { return *statement; }
    const std::shared_ptr<Rdbms::IStatement>& GetSharedStatement() const { return statement; }
    const std::wstring& GetTablePrefix() const { return tablePrefix; }
    const std::wstring& GetStatementTerminator() const { return statementTerminator; }

private:
    std::wstring tablePrefix;
    std::wstring statementTerminator;
    std::shared_ptr<Rdbms::IStatement> statement;
};
} // namespace Quorvelant::Dao
