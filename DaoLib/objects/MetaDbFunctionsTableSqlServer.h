#pragma once

#include "DaoLib/objects/MetaDbFunctionsTable.h"

namespace Quorvelant::Dao
{
// Database function sets on a SqlServer repository.
class MetaDbFunctionsTableSqlServer : public MetaDbFunctionsTable
{
public:
    using MetaDbFunctionsTable::MetaDbFunctionsTable;

protected:
    DatabaseType GetDatabaseType() const override { return DatabaseSqlServer; }
};
} // namespace Quorvelant::Dao
