#pragma once

#include "DaoLib/organisation/ObjGroupTable.h"

namespace Quorvelant::Dao
{
// Groups on a Teradata repository.
class ObjGroupTableTeradata : public ObjGroupTable
{
public:
    using ObjGroupTable::ObjGroupTable;

protected:
    DatabaseType GetDatabaseType() const override { return DatabaseTeradata; }
};
} // namespace Quorvelant::Dao
