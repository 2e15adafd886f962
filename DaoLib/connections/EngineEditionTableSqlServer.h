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
    // texts: the table prefix (unused: no table is read) and the statement terminator.
    EngineEditionTableSqlServer(std::pair<std::wstring, std::wstring> texts,
                                std::shared_ptr<Rdbms::IStatement> statement);

    RowSet<EngineEditionTableRow> Get() override;
};
} // namespace Quorvelant::Dao
