#pragma once

#include "DaoLib/lineage/IListLoadTablesLoadingFromDwJoin.h"
#include "rdbms/IStatement.h"

#include <memory>
#include <string>
#include <utility>

namespace Quorvelant::Dao
{
// qv_load_col by source, the same text on every repository database.
class ListLoadTablesLoadingFromDwJoin : public IListLoadTablesLoadingFromDwJoin
{
public:
    // texts: the table prefix and the statement terminator.
    ListLoadTablesLoadingFromDwJoin(std::pair<std::wstring, std::wstring> texts,
                                    std::shared_ptr<Rdbms::IStatement> statement);

    RowSet<ListLoadTablesLoadingFromDwJoinRow> Get(const std::wstring& sourceTable, const std::wstring& sourceColumn,
                                                   std::int32_t connectKey) override;

private:
    std::wstring tablePrefix;
    std::wstring statementTerminator;
    std::shared_ptr<Rdbms::IStatement> statement;
};
} // namespace Quorvelant::Dao
