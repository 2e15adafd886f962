#pragma once

#include "DaoLib/core/RepositoryTable.h"
#include "DaoLib/lineage/IShortNameJoin.h"
#include "rdbms/IStatement.h"

#include <memory>
#include <string>
#include <utility>

namespace Quorvelant::Dao
{
// A kind's header table joined with qv_obj_object, the same text on every repository database.
class ShortNameJoin : public IShortNameJoin, private RepositoryTable
{
public:
    ShortNameJoin(RepositoryContext context, std::shared_ptr<Rdbms::IStatement> statement);

    RowSet<ShortNameJoinRow> Get(const std::wstring& shortName, const std::optional<std::wstring>& excludedTableName,
                                 const std::wstring& headerTable, const std::wstring& columnPrefix) override;
};
} // namespace Quorvelant::Dao
