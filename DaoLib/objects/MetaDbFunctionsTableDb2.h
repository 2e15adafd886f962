#pragma once

#include "DaoLib/objects/MetaDbFunctionsTable.h"

namespace Quorvelant::Dao
{
// Database function sets on a Db2 repository.
class MetaDbFunctionsTableDb2 : public MetaDbFunctionsTable
{
public:
    using MetaDbFunctionsTable::MetaDbFunctionsTable;

protected:
    DatabaseType GetDatabaseType() const override { return DatabaseDb2; }
};
} // namespace Quorvelant::Dao
