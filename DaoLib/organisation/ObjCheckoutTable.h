#pragma once

#include "DaoLib/core/StatementText.h"
#include "DaoLib/organisation/IObjCheckoutTable.h"
#include "rdbms/IStatement.h"

#include <memory>
#include <string>
#include <utility>

namespace Quorvelant::Dao
{
// qv_obj_checkout: the same statements on every repository database.
class ObjCheckoutTable : public IObjCheckoutTable
{
public:
    // texts: the table prefix and the statement terminator.
    ObjCheckoutTable(std::pair<std::wstring, std::wstring> texts, std::shared_ptr<Rdbms::IStatement> statement);

    RowSet<ObjCheckoutTableRow> GetByObjKey(std::int32_t objKey) override;
    RowSet<ObjCheckoutTableRow> GetByObjectName(int objectType, const std::wstring& name) override;
    bool IsMinObjKeyNonZero() override;
    bool DeleteByObjKey(std::int32_t objKey) override;
    std::optional<std::wstring> GetCheckoutPassword(std::int32_t objKey) override;

private:
    StatementText NewStatementText() const { return StatementText(tablePrefix, statementTerminator); }

    std::wstring tablePrefix;
    std::wstring statementTerminator;
    std::shared_ptr<Rdbms::IStatement> statement;
};
} // namespace Quorvelant::Dao
