#pragma once

#include "DaoLib/core/RepositoryTable.h"
#include "DaoLib/lineage/IListLoadTablesWithAConnectionJoin.h"
#include "rdbms/IStatement.h"

#include <memory>
#include <string>
#include <utility>

namespace Quorvelant::Dao
{
// qv_load_tab with qv_dbc_connect, the same text on every repository database.
class ListLoadTablesWithAConnectionJoin : public IListLoadTablesWithAConnectionJoin, private RepositoryTable
{
public:
    ListLoadTablesWithAConnectionJoin(RepositoryContext context, std::shared_ptr<Rdbms::IStatement> statement);

    RowSet<ListLoadTablesWithAConnectionJoinRow> Get(std::int32_t objKey) override;
};
} // namespace Quorvelant::Dao
