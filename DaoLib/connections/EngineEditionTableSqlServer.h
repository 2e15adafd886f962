#pragma once

#include "DaoLib/connections/IEngineEditionTable.h"
#include "DaoLib/core/RepositoryTable.h"

#include <memory>
#include <string>
#include <utility>

namespace Quorvelant::Dao
{
// Asks the SQL Server itself; there is no form for the other repository databases.
class EngineEditionTableSqlServer : public IEngineEditionTable, private RepositoryTable
{
public:
    // The context's table prefix is unused: no table is read.
    EngineEditionTableSqlServer(RepositoryContext context, std::shared_ptr<Rdbms::IStatement> statement);

    RowSet<EngineEditionTableRow> Get() override;
};
} // namespace Quorvelant::Dao
