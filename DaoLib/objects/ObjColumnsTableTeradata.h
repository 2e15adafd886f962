#pragma once

#include "DaoLib/objects/ObjColumnsTable.h"

namespace Quorvelant::Dao
{
// Object columns on a Teradata repository.
class ObjColumnsTableTeradata : public ObjColumnsTable
{
public:
    using ObjColumnsTable::ObjColumnsTable;

protected:
    DatabaseType GetDatabaseType() const override { return DatabaseTeradata; }
};
} // namespace Quorvelant::Dao
