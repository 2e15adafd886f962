#pragma once

#include "DaoLib/core/RowSet.h"
#include "DaoLib/lineage/GetScriptLineContainingObjectJoinRow.h"

#include <cstdint>
#include <string>

namespace Quorvelant::Dao
{
// The lines of a script that match the pattern anywhere, ignoring letter case, in line order. The pattern is an SQL
// LIKE pattern: its "%" and "_" are the caller's wildcards, its quotes are doubled.
class IGetScriptLineContainingObjectJoin
{
public:
    virtual ~IGetScriptLineContainingObjectJoin() = default;
    virtual RowSet<GetScriptLineContainingObjectJoinRow> Get(const std::wstring& pattern, std::int32_t scriptKey) = 0;
};
} // namespace Quorvelant::Dao
