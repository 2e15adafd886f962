#pragma once

#include "DaoLib/lineage/FindDeprecatedObjectUsageJoin.h"

namespace Quorvelant::Dao
{
// The deprecated kinds on a DB2 repository.
class FindDeprecatedObjectUsageJoinDb2 : public FindDeprecatedObjectUsageJoin
{
public:
    using FindDeprecatedObjectUsageJoin::FindDeprecatedObjectUsageJoin;

protected:
    DatabaseType GetDatabaseType() const override { return DatabaseDb2; }
};
} // namespace Quorvelant::Dao
