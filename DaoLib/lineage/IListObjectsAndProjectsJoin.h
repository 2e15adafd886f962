#pragma once

#include "DaoLib/core/RowSet.h"
#include "DaoLib/lineage/ListObjectsAndProjectsJoinRow.h"

#include <cstdint>
#include <string>

namespace Quorvelant::Dao
{
// Every object of a name (ignoring letter case) with its target, projects and their groups: one row per project and
// group, at least one per object.
class IListObjectsAndProjectsJoin
{
public:
    virtual ~IListObjectsAndProjectsJoin() = default;
    virtual RowSet<ListObjectsAndProjectsJoinRow> Get(const std::wstring& objectName) = 0;
};
} // namespace Quorvelant::Dao
