#pragma once

#include "DaoLib/lineage/IListLoadTablesWithAConnectionJoin.h"
#include "rdbms/IStatement.h"

#include <memory>
#include <string>
#include <utility>

namespace Quorvelant::Dao
{
// qv_load_tab with qv_dbc_connect, the same text on every repository database.
class ListLoadTablesWithAConnectionJoin : public IListLoadTablesWithAConnectionJoin
{
public:
    // texts: the table prefix and the statement terminator.
    ListLoadTablesWithAConnectionJoin(std::pair<std::wstring, std::wstring> texts,
                                      std::shared_ptr<Rdbms::IStatement> statement);

    RowSet<ListLoadTablesWithAConnectionJoinRow> Get(std::int32_t objKey) override;

private:
    std::wstring tablePrefix;
    std::wstring statementTerminator;
    std::shared_ptr<Rdbms::IStatement> statement;
};
} // namespace Quorvelant::Dao
