#pragma once

#include "DaoLib/core/RowSet.h"
#include "DaoLib/lineage/StageColColumnRelationshipJoinRow.h"

#include <cstdint>
#include <string>

namespace Quorvelant::Dao
{
// The related columns of a stage column, in relationship order.
class IStageColColumnRelationshipJoin
{
public:
    virtual ~IStageColColumnRelationshipJoin() = default;
    // Relationships of type "#" only.
    virtual RowSet<StageColColumnRelationshipJoinRow> GetByObjKeyColKeyAndRelType(std::int32_t objKey,
                                                                                  std::int32_t colKey) = 0;
    // Relationships of every type.
    virtual RowSet<StageColColumnRelationshipJoinRow> GetByObjKeyAndColKey(std::int32_t objKey,
                                                                           std::int32_t colKey) = 0;
    // Relationships of one type: one letter, digit or "#".
    virtual RowSet<StageColColumnRelationshipJoinRow>
    GetByObjKeyRelTypeTextAndColKey(std::int32_t objKey, std::int32_t colKey, const std::wstring& relType) = 0;
};
} // namespace Quorvelant::Dao
