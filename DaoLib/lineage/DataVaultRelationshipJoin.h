/*
 * Declares the normal-column look-up by object type, column name and key type. RepositoryTable is
 * a private base, so only the interface method is open to callers.
 */
#pragma once

#include "DaoLib/core/RepositoryTable.h"
#include "DaoLib/lineage/IDataVaultRelationshipJoin.h"
#include "rdbms/IStatement.h"

#include <memory>
#include <string>
#include <utility>

namespace Quorvelant::Dao
{
// qv_normal_col with qv_obj_object, the same text on every repository database.
class DataVaultRelationshipJoin : public IDataVaultRelationshipJoin, private RepositoryTable
{
public:
    DataVaultRelationshipJoin(RepositoryContext context, std::shared_ptr<Rdbms::IStatement> statement);

    // artificialKeyTest is 0 for artificial keys only and 1 for the other columns.
    RowSet<DataVaultRelationshipJoinRow> GetByTypeColumnNameAndKeyType(std::int32_t objTypeKey,
                                                                       const std::wstring& columnName, wchar_t keyType,
                                                                       std::int32_t artificialKeyTest) override;
};
} // namespace Quorvelant::Dao
