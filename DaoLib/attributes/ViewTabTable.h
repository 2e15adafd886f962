/*
 * Declares the table class for qv_view_tab behind IViewTabTable, with one look-up that returns
 * every row of an object key and a private GetWhere that builds it.
 */
#pragma once

#include "DaoLib/attributes/IViewTabTable.h"
#include "DaoLib/core/RepositoryTable.h"
#include "DaoLib/core/StatementText.h"
#include "rdbms/IMetadataRepository.h"
#include "rdbms/IStatement.h"

#include <memory>

namespace Quorvelant::Dao
{
// qv_view_tab: one text for every repository database.
class ViewTabTable : public IViewTabTable, private RepositoryTable
{
public:
    ViewTabTable(RepositoryContext context, std::shared_ptr<Rdbms::IStatement> statement);

    RowSet<ViewTabTableRow> GetByObjKey(std::int32_t objKey) override;

private:
    RowSet<ViewTabTableRow> GetWhere(const wchar_t* condition, std::int32_t key);
};
} // namespace Quorvelant::Dao
