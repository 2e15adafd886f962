#pragma once

#include "DaoLib/attributes/IViewReplTable.h"
#include "DaoLib/core/StatementText.h"
#include "rdbms/IMetadataRepository.h"
#include "rdbms/IStatement.h"

#include <memory>

namespace Quorvelant::Dao
{
// qv_view_repl: one text for every repository database. Reads the prefix and terminator from the factory's
// repository, which must outlive it.
class ViewReplTable : public IViewReplTable
{
public:
    ViewReplTable(Rdbms::IMetadataRepository* repository, std::shared_ptr<Rdbms::IStatement> statement);

    RowSet<ViewReplTableRow> GetByObjKey(std::int32_t objKey) override;
    RowSet<ViewReplTableRow> GetByReplKey(std::int32_t replKey) override;

private:
    RowSet<ViewReplTableRow> GetWhere(const wchar_t* condition, std::int32_t key);

    Rdbms::IMetadataRepository* repository;
    std::shared_ptr<Rdbms::IStatement> statement;
};
} // namespace Quorvelant::Dao
