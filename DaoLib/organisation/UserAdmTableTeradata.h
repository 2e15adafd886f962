#pragma once

#include "DaoLib/organisation/UserAdmTable.h"

namespace Quorvelant::Dao
{
// Users on a Teradata repository.
class UserAdmTableTeradata : public UserAdmTable
{
public:
    using UserAdmTable::UserAdmTable;

protected:
    DatabaseType GetDatabaseType() const override { return DatabaseTeradata; }
};
} // namespace Quorvelant::Dao
