#pragma once

#include "DaoLib/core/RowSet.h"
#include "DaoLib/lineage/DataTypeMappingByConnectionJoinRow.h"

#include <cstdint>
#include <string>

namespace Quorvelant::Dao
{
// The data-type mapping set of a connection.
class IDataTypeMappingByConnectionJoin
{
public:
    virtual ~IDataTypeMappingByConnectionJoin() = default;
    // The set's key; -1 when the connection has none or there is no such connection.
    virtual std::int32_t GetByConnectionKey(std::int32_t connectKey) = 0;
};
} // namespace Quorvelant::Dao
