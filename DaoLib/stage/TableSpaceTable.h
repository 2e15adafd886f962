#pragma once

#include "DaoLib/core/StatementText.h"
#include "DaoLib/stage/ITableSpaceTable.h"
#include "rdbms/IStatement.h"

#include <memory>
#include <string>
#include <utility>

namespace Quorvelant::Dao
{
// The table-space column of each object type's header table; the same statement on every database.
class TableSpaceTable : public ITableSpaceTable
{
public:
    // texts: the table prefix and the statement terminator.
    TableSpaceTable(std::pair<std::wstring, std::wstring> texts, std::shared_ptr<Rdbms::IStatement> statement);

    std::optional<std::wstring> GetByObjectKindAndTableName(int objectType, const std::wstring& tableName) override;

private:
    std::wstring tablePrefix;
    std::wstring statementTerminator;
    std::shared_ptr<Rdbms::IStatement> statement;
};
} // namespace Quorvelant::Dao
