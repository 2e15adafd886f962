#pragma once

#include "DaoLib/attributes/IViewTabTable.h"
#include "DaoLib/core/StatementText.h"
#include "rdbms/IMetadataRepository.h"
#include "rdbms/IStatement.h"

#include <memory>

namespace Quorvelant::Dao
{
// qv_view_tab: one text for every repository database. Reads the prefix and terminator from the factory's
// repository, which must outlive it.
class ViewTabTable : public IViewTabTable
{
public:
    ViewTabTable(Rdbms::IMetadataRepository* repository, std::shared_ptr<Rdbms::IStatement> statement);

    RowSet<ViewTabTableRow> GetByObjKey(std::int32_t objKey) override;

private:
    RowSet<ViewTabTableRow> GetWhere(const wchar_t* condition, std::int32_t key);

    Rdbms::IMetadataRepository* repository;
    std::shared_ptr<Rdbms::IStatement> statement;
};
} // namespace Quorvelant::Dao
