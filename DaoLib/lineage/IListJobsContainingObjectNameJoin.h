#pragma once

#include "DaoLib/core/RowSet.h"
#include "DaoLib/lineage/ListJobsContainingObjectNameJoinRow.h"

#include <cstdint>
#include <string>

namespace Quorvelant::Dao
{
// The scheduler tasks, but those of type "J", on the objects of a name (ignoring letter case), with their jobs.
class IListJobsContainingObjectNameJoin
{
public:
    virtual ~IListJobsContainingObjectNameJoin() = default;
    virtual RowSet<ListJobsContainingObjectNameJoinRow> Get(const std::wstring& objectName) = 0;
};
} // namespace Quorvelant::Dao
