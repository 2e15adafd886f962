#pragma once

#include "DaoLib/core/RowSet.h"
#include "DaoLib/lineage/DataVaultRelationshipJoinRow.h"

#include <cstdint>
#include <string>

namespace Quorvelant::Dao
{
// Normal-table columns of one name and key type among the objects of one type.
class IDataVaultRelationshipJoin
{
public:
    virtual ~IDataVaultRelationshipJoin() = default;
    // artificialKeyTest 0: columns whose artificial-key indicator is "Y"; 1: those whose indicator is not
    // (NULL counts as "N"); any other value leaves the comparison out, which the database refuses.
    virtual RowSet<DataVaultRelationshipJoinRow> GetByTypeColumnNameAndKeyType(std::int32_t objTypeKey,
                                                                               const std::wstring& columnName,
                                                                               wchar_t keyType,
                                                                               std::int32_t artificialKeyTest) = 0;
};
} // namespace Quorvelant::Dao
