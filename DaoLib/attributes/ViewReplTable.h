/*
 * Declares the table class for qv_view_repl behind IViewReplTable: two reads, each returning every
 * matching row, and the private GetWhere they share.
 */
#pragma once

#include "DaoLib/attributes/IViewReplTable.h"
#include "DaoLib/core/RepositoryTable.h"
#include "DaoLib/core/StatementText.h"
#include "rdbms/IMetadataRepository.h"
#include "rdbms/IStatement.h"

#include <memory>

namespace Quorvelant::Dao
{
// qv_view_repl: one text for every repository database.
class ViewReplTable : public IViewReplTable, private RepositoryTable
{
public:
    ViewReplTable(RepositoryContext context, std::shared_ptr<Rdbms::IStatement> statement);

    RowSet<ViewReplTableRow> GetByObjKey(std::int32_t objKey) override;
    RowSet<ViewReplTableRow> GetByReplKey(std::int32_t replKey) override;

private:
    // condition is raw SQL ending in an equals sign.
    RowSet<ViewReplTableRow> GetWhere(const wchar_t* condition, std::int32_t key);
};
} // namespace Quorvelant::Dao
