#pragma once

#include "DaoLib/organisation/ObjGroupTable.h"

namespace Quorvelant::Dao
{
// Groups on a DB2 repository.
class ObjGroupTableDb2 : public ObjGroupTable
{
public:
    using ObjGroupTable::ObjGroupTable;

protected:
    DatabaseType GetDatabaseType() const override { return DatabaseDb2; }
};
} // namespace Quorvelant::Dao
