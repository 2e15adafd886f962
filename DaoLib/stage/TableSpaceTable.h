#pragma once

#include "DaoLib/core/RepositoryTable.h"
#include "DaoLib/core/StatementText.h"
#include "DaoLib/stage/ITableSpaceTable.h"
#include "rdbms/IStatement.h"

#include <memory>
#include <string>
#include <utility>

namespace Quorvelant::Dao
{
// The table-space column of each object type's header table; the same statement on every database.
class TableSpaceTable : public ITableSpaceTable, private RepositoryTable
{
public:
    TableSpaceTable(RepositoryContext context, std::shared_ptr<Rdbms::IStatement> statement);

    std::optional<std::wstring> GetByObjectKindAndTableName(int objectType, const std::wstring& tableName) override;
};
} // namespace Quorvelant::Dao
