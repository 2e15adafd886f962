#pragma once

#include "DaoLib/core/RowSet.h"
#include "DaoLib/lineage/ListScriptsContainingObjectJoinRow.h"

#include <cstdint>
#include <string>
#include <vector>

namespace Quorvelant::Dao
{
// The scripts with a line that matches the pattern and none of the excluded patterns, ignoring letter case. Each is
// an SQL LIKE pattern looked for anywhere in the line: its "%" and "_" are the caller's wildcards, its quotes are
// doubled.
class IListScriptsContainingObjectJoin
{
public:
    virtual ~IListScriptsContainingObjectJoin() = default;
    virtual RowSet<ListScriptsContainingObjectJoinRow> Get(const std::wstring& pattern,
                                                           const std::vector<std::wstring>& excludedPatterns) = 0;
};
} // namespace Quorvelant::Dao
