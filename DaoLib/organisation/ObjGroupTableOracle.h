#pragma once

#include "DaoLib/organisation/ObjGroupTable.h"

namespace Quorvelant::Dao
{
// Groups on an Oracle repository.
class ObjGroupTableOracle : public ObjGroupTable
{
public:
    using ObjGroupTable::ObjGroupTable;

protected:
    DatabaseType GetDatabaseType() const override { return DatabaseOracle; }
};
} // namespace Quorvelant::Dao
