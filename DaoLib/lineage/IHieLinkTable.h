#pragma once

#include "DaoLib/core/RowSet.h"
#include "DaoLib/lineage/HieLinkTableRow.h"

#include <cstdint>

namespace Quorvelant::Dao
{
// The links of the hierarchies in qv_hie_link.
class IHieLinkTable
{
public:
    virtual ~IHieLinkTable() = default;
    virtual RowSet<HieLinkTableRow> GetByHieKey(std::int32_t hieKey) = 0;
    virtual RowSet<HieLinkTableRow> GetByObjKey(std::int32_t objKey) = 0;
};
} // namespace Quorvelant::Dao
