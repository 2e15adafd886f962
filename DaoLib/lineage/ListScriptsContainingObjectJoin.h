#pragma once

#include "DaoLib/core/RepositoryTable.h"
#include "DaoLib/lineage/IListScriptsContainingObjectJoin.h"
#include "rdbms/IStatement.h"

#include <memory>
#include <string>
#include <utility>

namespace Quorvelant::Dao
{
// qv_obj_object with qv_scr_line and qv_scr_header, the same text on every repository database.
class ListScriptsContainingObjectJoin : public IListScriptsContainingObjectJoin, private RepositoryTable
{
public:
    ListScriptsContainingObjectJoin(RepositoryContext context, std::shared_ptr<Rdbms::IStatement> statement);

    RowSet<ListScriptsContainingObjectJoinRow> Get(const std::wstring& pattern,
                                                   const std::vector<std::wstring>& excludedPatterns) override;
};
} // namespace Quorvelant::Dao
