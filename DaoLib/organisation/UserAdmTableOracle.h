#pragma once

#include "DaoLib/organisation/UserAdmTable.h"

namespace Quorvelant::Dao
{
// Users on an Oracle repository.
class UserAdmTableOracle : public UserAdmTable
{
public:
    using UserAdmTable::UserAdmTable;

protected:
    DatabaseType GetDatabaseType() const override { return DatabaseOracle; }
};
} // namespace Quorvelant::Dao
