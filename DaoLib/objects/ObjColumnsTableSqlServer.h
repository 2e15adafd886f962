#pragma once

#include "DaoLib/objects/ObjColumnsTable.h"

namespace Quorvelant::Dao
{
// Object columns on a SQL Server repository.
class ObjColumnsTableSqlServer : public ObjColumnsTable
{
public:
    using ObjColumnsTable::ObjColumnsTable;

protected:
    DatabaseType GetDatabaseType() const override { return DatabaseSqlServer; }
};
} // namespace Quorvelant::Dao
