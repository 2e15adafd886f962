/*
 * Declares the check-out table over RepositoryTable, which it inherits privately for statement
 * building and running, so callers reach it only through IObjCheckoutTable; the constructor passes
 * "ObjCheckoutTable" as the table's name.
 */
#pragma once

#include "DaoLib/core/RepositoryTable.h"
#include "DaoLib/core/StatementText.h"
#include "DaoLib/organisation/IObjCheckoutTable.h"
#include "rdbms/IStatement.h"

#include <memory>
#include <string>
#include <utility>

namespace Quorvelant::Dao
{
// qv_obj_checkout: the same statements on every repository database.
class ObjCheckoutTable : public IObjCheckoutTable, private RepositoryTable
{
public:
    ObjCheckoutTable(RepositoryContext context, std::shared_ptr<Rdbms::IStatement> statement);

    RowSet<ObjCheckoutTableRow> GetByObjKey(std::int32_t objKey) override;
    RowSet<ObjCheckoutTableRow> GetByObjectName(int objectType, const std::wstring& name) override;
    bool IsMinObjKeyNonZero() override;
    bool DeleteByObjKey(std::int32_t objKey) override;
    std::optional<std::wstring> GetCheckoutPassword(std::int32_t objKey) override;
};
} // namespace Quorvelant::Dao
