#pragma once

#include "DaoLib/lineage/FindDeprecatedObjectUsageJoinRow.h"

#include <vector>

namespace Quorvelant::Dao
{
// The deprecated object kinds the repository still holds, as (object type, sub-type) pairs.
class IFindDeprecatedObjectUsageJoin
{
public:
    virtual ~IFindDeprecatedObjectUsageJoin() = default;
    // By object type, then sub-type as stored.
    virtual std::vector<FindDeprecatedObjectUsageJoinRow> Get() = 0;
};
} // namespace Quorvelant::Dao
