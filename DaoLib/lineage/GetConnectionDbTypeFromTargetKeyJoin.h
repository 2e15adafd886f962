#pragma once

#include "DaoLib/lineage/IGetConnectionDbTypeFromTargetKeyJoin.h"
#include "rdbms/IStatement.h"

#include <memory>
#include <string>
#include <utility>

namespace Quorvelant::Dao
{
// qv_dbc_connect with qv_dbc_target, the same text on every repository database.
class GetConnectionDbTypeFromTargetKeyJoin : public IGetConnectionDbTypeFromTargetKeyJoin
{
public:
    // texts: the table prefix and the statement terminator.
    GetConnectionDbTypeFromTargetKeyJoin(std::pair<std::wstring, std::wstring> texts,
                                         std::shared_ptr<Rdbms::IStatement> statement);

    RowSet<GetConnectionDbTypeFromTargetKeyJoinRow> Get(std::int32_t targetKey) override;

private:
    std::wstring tablePrefix;
    std::wstring statementTerminator;
    std::shared_ptr<Rdbms::IStatement> statement;
};
} // namespace Quorvelant::Dao
