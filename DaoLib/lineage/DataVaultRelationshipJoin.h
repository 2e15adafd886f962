#pragma once

#include "DaoLib/lineage/IDataVaultRelationshipJoin.h"
#include "rdbms/IStatement.h"

#include <memory>
#include <string>
#include <utility>

namespace Quorvelant::Dao
{
// qv_normal_col with qv_obj_object, the same text on every repository database.
class DataVaultRelationshipJoin : public IDataVaultRelationshipJoin
{
public:
    // texts: the table prefix and the statement terminator.
    DataVaultRelationshipJoin(std::pair<std::wstring, std::wstring> texts,
                              std::shared_ptr<Rdbms::IStatement> statement);

    RowSet<DataVaultRelationshipJoinRow> GetByTypeColumnNameAndKeyType(std::int32_t objTypeKey,
                                                                       const std::wstring& columnName, wchar_t keyType,
                                                                       std::int32_t artificialKeyTest) override;

private:
    std::wstring tablePrefix;
    std::wstring statementTerminator;
    std::shared_ptr<Rdbms::IStatement> statement;
};
} // namespace Quorvelant::Dao
