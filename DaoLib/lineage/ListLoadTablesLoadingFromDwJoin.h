/*
 * Declares the query class that implements IListLoadTablesLoadingFromDwJoin on top of
 * RepositoryTable's privately inherited helpers.
 */
#pragma once

#include "DaoLib/core/RepositoryTable.h"
#include "DaoLib/lineage/IListLoadTablesLoadingFromDwJoin.h"
#include "rdbms/IStatement.h"

#include <memory>
#include <string>
#include <utility>

namespace Quorvelant::Dao
{
// qv_load_col by source, the same text on every repository database.
class ListLoadTablesLoadingFromDwJoin : public IListLoadTablesLoadingFromDwJoin, private RepositoryTable
{
public:
    ListLoadTablesLoadingFromDwJoin(RepositoryContext context, std::shared_ptr<Rdbms::IStatement> statement);

    // Source names are matched case-insensitively; connectKey is the required connection when the
    // source table has no object target.
    RowSet<ListLoadTablesLoadingFromDwJoinRow> Get(const std::wstring& sourceTable, const std::wstring& sourceColumn,
                                                   std::int32_t connectKey) override;
};
} // namespace Quorvelant::Dao
