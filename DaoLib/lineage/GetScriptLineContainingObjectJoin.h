#pragma once

#include "DaoLib/lineage/IGetScriptLineContainingObjectJoin.h"
#include "rdbms/IStatement.h"

#include <memory>
#include <string>
#include <utility>

namespace Quorvelant::Dao
{
// qv_scr_line, the same text on every repository database.
class GetScriptLineContainingObjectJoin : public IGetScriptLineContainingObjectJoin
{
public:
    // texts: the table prefix and the statement terminator.
    GetScriptLineContainingObjectJoin(std::pair<std::wstring, std::wstring> texts,
                                      std::shared_ptr<Rdbms::IStatement> statement);

    RowSet<GetScriptLineContainingObjectJoinRow> Get(const std::wstring& pattern, std::int32_t scriptKey) override;

private:
    std::wstring tablePrefix;
    std::wstring statementTerminator;
    std::shared_ptr<Rdbms::IStatement> statement;
};
} // namespace Quorvelant::Dao
