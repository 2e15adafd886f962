#pragma once

#include "DaoLib/lineage/IIsTemplateLockedForEditJoin.h"
#include "rdbms/IStatement.h"

#include <memory>
#include <string>
#include <utility>

namespace Quorvelant::Dao
{
// qv_tem_header with qv_user_adm, the same text on every repository database.
class IsTemplateLockedForEditJoin : public IIsTemplateLockedForEditJoin
{
public:
    // texts: the table prefix and the statement terminator.
    IsTemplateLockedForEditJoin(std::pair<std::wstring, std::wstring> texts,
                                std::shared_ptr<Rdbms::IStatement> statement);

    RowSet<IsTemplateLockedForEditJoinRow> GetByTemplateKey(std::int32_t templateKey) override;

private:
    std::wstring tablePrefix;
    std::wstring statementTerminator;
    std::shared_ptr<Rdbms::IStatement> statement;
};
} // namespace Quorvelant::Dao
