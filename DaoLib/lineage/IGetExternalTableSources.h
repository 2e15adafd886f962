#pragma once

#include "DaoLib/core/RowSet.h"
#include "DaoLib/lineage/GetExternalTableSourceRow.h"

#include <cstdint>

namespace Quorvelant::Dao
{
// The source tables of load tables (8) or retro tables (21, 22) whose connection is neither connectKey (the
// warehouse's own) nor a target connection. Object key 0 means every table of the kind; another object type
// throws std::logic_error "Invalid object type" and runs nothing.
class IGetExternalTableSources
{
public:
    virtual ~IGetExternalTableSources() = default;
    virtual RowSet<GetExternalTableSourceRow> Get(std::int32_t objectKey, std::int32_t objectType,
                                                  std::int32_t connectKey) = 0;
};
} // namespace Quorvelant::Dao
