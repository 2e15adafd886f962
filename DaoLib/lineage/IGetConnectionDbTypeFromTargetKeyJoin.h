#pragma once

#include "DaoLib/core/RowSet.h"
#include "DaoLib/lineage/GetConnectionDbTypeFromTargetKeyJoinRow.h"

#include <cstdint>
#include <string>

namespace Quorvelant::Dao
{
// The connection of a target and its database type.
class IGetConnectionDbTypeFromTargetKeyJoin
{
public:
    virtual ~IGetConnectionDbTypeFromTargetKeyJoin() = default;
    virtual RowSet<GetConnectionDbTypeFromTargetKeyJoinRow> Get(std::int32_t targetKey) = 0;
};
} // namespace Quorvelant::Dao
