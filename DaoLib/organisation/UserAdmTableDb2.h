#pragma once

#include "DaoLib/organisation/UserAdmTable.h"

namespace Quorvelant::Dao
{
// Users on a DB2 repository.
class UserAdmTableDb2 : public UserAdmTable
{
public:
    using UserAdmTable::UserAdmTable;

protected:
    DatabaseType GetDatabaseType() const override { return DatabaseDb2; }
};
} // namespace Quorvelant::Dao
