#pragma once

#include "DaoLib/core/RowSet.h"
#include "DaoLib/sourcemapping/SourceMappingProceduresJoinRow.h"

#include <cstdint>

namespace Quorvelant::Dao
{
// The build and update objects that a parent's source mappings point to.
class ISourceMappingProceduresJoin
{
public:
    virtual ~ISourceMappingProceduresJoin() = default;

    // One row per mapping of the parent, in no particular order.
    virtual RowSet<SourceMappingProceduresJoinRow> GetProceduresForParent(std::int32_t parentObjKey) = 0;
};
} // namespace Quorvelant::Dao
