#pragma once

#include "DaoLib/core/StatementText.h"
#include "rdbms/IStatement.h"

#include <memory>
#include <string>
#include <utility>

namespace Quorvelant::Dao
{
// What a table class holds: the repository's table prefix and statement terminator, copied when the object
// is made, and the statement that all its operations run on, shared with its creator and its row sets.
class RepositoryTable
{
protected:
    // texts: the table prefix and the statement terminator; className names the class when the statement
    // is missing.
    RepositoryTable(std::pair<std::wstring, std::wstring> texts, std::shared_ptr<Rdbms::IStatement> statement,
                    const char* className);

    StatementText NewStatementText() const { return StatementText(tablePrefix, statementTerminator); }
    const std::wstring& GetTablePrefix() const { return tablePrefix; }
    const std::wstring& GetStatementTerminator() const { return statementTerminator; }
    Rdbms::IStatement& GetStatement() const { return *statement; }
    const std::shared_ptr<Rdbms::IStatement>& GetSharedStatement() const { return statement; }

    // Runs a change; false when the database reports that it touched no row (NoData, or a row count of 0).
    bool RunChange(const std::wstring& text) const;

private:
    std::wstring tablePrefix;
    std::wstring statementTerminator;
    std::shared_ptr<Rdbms::IStatement> statement;
};
} // namespace Quorvelant::Dao
