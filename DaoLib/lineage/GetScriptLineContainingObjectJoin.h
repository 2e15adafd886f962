/*
 * Declares the script-line look-up. Get takes a pattern and a script key and returns
 * GetScriptLineContainingObjectJoinRow rows, using RepositoryTable privately for its context and
 * statement.
 */
#pragma once

#include "DaoLib/core/RepositoryTable.h"
#include "DaoLib/lineage/IGetScriptLineContainingObjectJoin.h"
#include "rdbms/IStatement.h"

#include <memory>
#include <string>
#include <utility>

namespace Quorvelant::Dao
{
// qv_scr_line, the same text on every repository database.
class GetScriptLineContainingObjectJoin : public IGetScriptLineContainingObjectJoin, private RepositoryTable
{
public:
    GetScriptLineContainingObjectJoin(RepositoryContext context, std::shared_ptr<Rdbms::IStatement> statement);

    RowSet<GetScriptLineContainingObjectJoinRow> Get(const std::wstring& pattern, std::int32_t scriptKey) override;
};
} // namespace Quorvelant::Dao
