#pragma once

#include "DaoLib/organisation/ObjGroupTable.h"

namespace Quorvelant::Dao
{
// Groups on a SQL Server repository.
class ObjGroupTableSqlServer : public ObjGroupTable
{
public:
    using ObjGroupTable::ObjGroupTable;

protected:
    DatabaseType GetDatabaseType() const override { return DatabaseSqlServer; }
};
} // namespace Quorvelant::Dao
