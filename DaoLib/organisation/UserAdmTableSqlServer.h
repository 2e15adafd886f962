#pragma once

#include "DaoLib/organisation/UserAdmTable.h"

namespace Quorvelant::Dao
{
// Users on a SQL Server repository.
class UserAdmTableSqlServer : public UserAdmTable
{
public:
    using UserAdmTable::UserAdmTable;

protected:
    DatabaseType GetDatabaseType() const override { return DatabaseSqlServer; }
};
} // namespace Quorvelant::Dao
