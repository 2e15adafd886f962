#pragma once

#include "DaoLib/lineage/IListScriptsContainingObjectJoin.h"
#include "rdbms/IStatement.h"

#include <memory>
#include <string>
#include <utility>

namespace Quorvelant::Dao
{
// qv_obj_object with qv_scr_line and qv_scr_header, the same text on every repository database.
class ListScriptsContainingObjectJoin : public IListScriptsContainingObjectJoin
{
public:
    // texts: the table prefix and the statement terminator.
    ListScriptsContainingObjectJoin(std::pair<std::wstring, std::wstring> texts,
                                    std::shared_ptr<Rdbms::IStatement> statement);

    RowSet<ListScriptsContainingObjectJoinRow> Get(const std::wstring& pattern,
                                                   const std::vector<std::wstring>& excludedPatterns) override;

private:
    std::wstring tablePrefix;
    std::wstring statementTerminator;
    std::shared_ptr<Rdbms::IStatement> statement;
};
} // namespace Quorvelant::Dao
