#pragma once

#include "DaoLib/objects/ObjColumnsTable.h"

namespace Quorvelant::Dao
{
// Object columns on an Oracle repository.
class ObjColumnsTableOracle : public ObjColumnsTable
{
public:
    using ObjColumnsTable::ObjColumnsTable;

protected:
    DatabaseType GetDatabaseType() const override { return DatabaseOracle; }
};
} // namespace Quorvelant::Dao
