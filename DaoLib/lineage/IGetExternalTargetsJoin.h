#pragma once

#include "DaoLib/core/RowSet.h"
#include "DaoLib/lineage/GetExternalTargetsJoinRow.h"

#include <cstdint>
#include <string>

namespace Quorvelant::Dao
{
// The targets whose connection is of another database type, by connection name and target name.
class IGetExternalTargetsJoin
{
public:
    virtual ~IGetExternalTargetsJoin() = default;
    virtual RowSet<GetExternalTargetsJoinRow> Get(std::int32_t excludedDbType) = 0;
};
} // namespace Quorvelant::Dao
