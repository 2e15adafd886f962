#pragma once

#include "DaoLib/core/RowSet.h"
#include "DaoLib/lineage/ShortNameJoinRow.h"

#include <cstdint>
#include <optional>
#include <string>

namespace Quorvelant::Dao
{
// The objects of one kind whose short name is shortName (ignoring letter case), but the one whose table name is
// excludedTableName (an empty one excludes nothing). headerTable and columnPrefix name the kind (qv_load_tab and
// lt, say) and must be an object type's pair; throws std::invalid_argument otherwise.
class IShortNameJoin
{
public:
    virtual ~IShortNameJoin() = default;
    virtual RowSet<ShortNameJoinRow> Get(const std::wstring& shortName,
                                         const std::optional<std::wstring>& excludedTableName,
                                         const std::wstring& headerTable, const std::wstring& columnPrefix) = 0;
};
} // namespace Quorvelant::Dao
