#pragma once

#include "DaoLib/core/RowSet.h"
#include "DaoLib/lineage/CollectAutoAddJoinsRow.h"

#include <cstdint>

namespace Quorvelant::Dao
{
// The stage, aggregate, dimension, fact, normal, ODS and view tables whose generation text holds autoadd or
// auto_add; group or project 0 means any. One row per project and group that passes.
class ICollectAutoAddJoins
{
public:
    virtual ~ICollectAutoAddJoins() = default;
    virtual RowSet<CollectAutoAddJoinsRow> Get(std::int32_t groupKey, std::int32_t projectKey) = 0;
};
} // namespace Quorvelant::Dao
