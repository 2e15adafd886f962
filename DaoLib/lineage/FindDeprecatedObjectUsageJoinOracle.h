#pragma once

#include "DaoLib/lineage/FindDeprecatedObjectUsageJoin.h"

namespace Quorvelant::Dao
{
// The deprecated kinds on a Oracle repository.
class FindDeprecatedObjectUsageJoinOracle : public FindDeprecatedObjectUsageJoin
{
public:
    using FindDeprecatedObjectUsageJoin::FindDeprecatedObjectUsageJoin;

protected:
    DatabaseType GetDatabaseType() const override { return DatabaseOracle; }
};
} // namespace Quorvelant::Dao
