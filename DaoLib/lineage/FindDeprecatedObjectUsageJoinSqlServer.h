#pragma once

#include "DaoLib/lineage/FindDeprecatedObjectUsageJoin.h"

namespace Quorvelant::Dao
{
// The deprecated kinds on a SQL Server repository.
class FindDeprecatedObjectUsageJoinSqlServer : public FindDeprecatedObjectUsageJoin
{
public:
    using FindDeprecatedObjectUsageJoin::FindDeprecatedObjectUsageJoin;

protected:
    DatabaseType GetDatabaseType() const override { return DatabaseSqlServer; }
};
} // namespace Quorvelant::Dao
