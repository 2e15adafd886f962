#pragma once

#include "DaoLib/objects/MetaDbFunctionsTable.h"

namespace Quorvelant::Dao
{
// Database function sets on an Oracle repository.
class MetaDbFunctionsTableOracle : public MetaDbFunctionsTable
{
public:
    using MetaDbFunctionsTable::MetaDbFunctionsTable;

protected:
    DatabaseType GetDatabaseType() const override { return DatabaseOracle; }
};
} // namespace Quorvelant::Dao
