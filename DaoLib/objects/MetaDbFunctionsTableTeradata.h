#pragma once

#include "DaoLib/objects/MetaDbFunctionsTable.h"

namespace Quorvelant::Dao
{
// Database function sets on a Teradata repository.
class MetaDbFunctionsTableTeradata : public MetaDbFunctionsTable
{
public:
    using MetaDbFunctionsTable::MetaDbFunctionsTable;

protected:
    DatabaseType GetDatabaseType() const override { return DatabaseTeradata; }
};
} // namespace Quorvelant::Dao
