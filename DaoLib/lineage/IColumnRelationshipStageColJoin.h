#pragma once

#include "DaoLib/core/RowSet.h"
#include "DaoLib/lineage/ColumnRelationshipStageColJoinRow.h"

#include <cstdint>

namespace Quorvelant::Dao
{
// The stage columns that have a given related column.
class IColumnRelationshipStageColJoin
{
public:
    virtual ~IColumnRelationshipStageColJoin() = default;
    // In relationship order; relType is one letter, digit or "#".
    virtual RowSet<ColumnRelationshipStageColJoinRow>
    GetByObjKeyRelTypeAndRelColKey(std::int32_t objKey, std::int32_t relColKey, char relType) = 0;
};
} // namespace Quorvelant::Dao
