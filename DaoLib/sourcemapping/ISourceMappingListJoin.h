#pragma once

#include "DaoLib/core/RowSet.h"
#include "DaoLib/sourcemapping/SourceMappingListJoinRow.h"

#include <cstdint>

namespace Quorvelant::Dao
{
// The list of source mappings with their parents, procedures, scripts and templates.
class ISourceMappingListJoin
{
public:
    virtual ~ISourceMappingListJoin() = default;

    // Narrowed to an object type (unless 0), a group and a project (each when 1 or more); ordered by object
    // type and mapping table name.
    virtual RowSet<SourceMappingListJoinRow> List(std::int32_t objectTypeKey, std::int32_t groupKey,
                                                  std::int32_t projectKey) = 0;
};
} // namespace Quorvelant::Dao
