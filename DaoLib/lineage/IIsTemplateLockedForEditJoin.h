#pragma once

#include "DaoLib/core/RowSet.h"
#include "DaoLib/lineage/IsTemplateLockedForEditJoinRow.h"

#include <cstdint>
#include <string>

namespace Quorvelant::Dao
{
// Who holds a template for editing.
class IIsTemplateLockedForEditJoin
{
public:
    virtual ~IIsTemplateLockedForEditJoin() = default;
    virtual RowSet<IsTemplateLockedForEditJoinRow> GetByTemplateKey(std::int32_t templateKey) = 0;
};
} // namespace Quorvelant::Dao
