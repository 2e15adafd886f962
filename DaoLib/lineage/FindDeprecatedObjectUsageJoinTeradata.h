#pragma once

#include "DaoLib/lineage/FindDeprecatedObjectUsageJoin.h"

namespace Quorvelant::Dao
{
// The deprecated kinds on a Teradata repository, which also had dimensions of sub-type "M" and views of
// sub-types "M" and "D".
class FindDeprecatedObjectUsageJoinTeradata : public FindDeprecatedObjectUsageJoin
{
public:
    using FindDeprecatedObjectUsageJoin::FindDeprecatedObjectUsageJoin;

    std::vector<FindDeprecatedObjectUsageJoinRow> Get() override;

protected:
    DatabaseType GetDatabaseType() const override { return DatabaseTeradata; }
};
} // namespace Quorvelant::Dao
