#pragma once

#include "DaoLib/connections/ExtPropDefTable.h"

namespace Quorvelant::Dao
{
// Extended-property definitions on a SqlServer repository.
class ExtPropDefTableSqlServer : public ExtPropDefTable
{
public:
    using ExtPropDefTable::ExtPropDefTable;

protected:
    DatabaseType GetDatabaseType() const override { return DatabaseSqlServer; }
};
} // namespace Quorvelant::Dao
