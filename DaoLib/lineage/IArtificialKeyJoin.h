#pragma once

#include "DaoLib/core/RowSet.h"
#include "DaoLib/lineage/ArtificialKeyJoinRow.h"

#include <cstdint>

namespace Quorvelant::Dao
{
// The artificial-key columns of one object with the sequence named in its header. Only fact, dimension,
// view, data store and normalised tables have one; other types give an empty set and run nothing.
class IArtificialKeyJoin
{
public:
    virtual ~IArtificialKeyJoin() = default;
    virtual RowSet<ArtificialKeyJoinRow> Get(std::int32_t objectType, std::int32_t objectKey) = 0;
};
} // namespace Quorvelant::Dao
