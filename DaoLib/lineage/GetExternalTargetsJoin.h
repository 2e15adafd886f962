#pragma once

#include "DaoLib/lineage/IGetExternalTargetsJoin.h"
#include "rdbms/IStatement.h"

#include <memory>
#include <string>
#include <utility>

namespace Quorvelant::Dao
{
// qv_dbc_target with qv_dbc_connect, the same text on every repository database.
class GetExternalTargetsJoin : public IGetExternalTargetsJoin
{
public:
    // texts: the table prefix and the statement terminator.
    GetExternalTargetsJoin(std::pair<std::wstring, std::wstring> texts, std::shared_ptr<Rdbms::IStatement> statement);

    RowSet<GetExternalTargetsJoinRow> Get(std::int32_t excludedDbType) override;

private:
    std::wstring tablePrefix;
    std::wstring statementTerminator;
    std::shared_ptr<Rdbms::IStatement> statement;
};
} // namespace Quorvelant::Dao
