#pragma once

#include "DaoLib/objects/ObjColumnsTable.h"

namespace Quorvelant::Dao
{
// Object columns on a Db2 repository.
class ObjColumnsTableDb2 : public ObjColumnsTable
{
public:
    using ObjColumnsTable::ObjColumnsTable;

protected:
    DatabaseType GetDatabaseType() const override { return DatabaseDb2; }
};
} // namespace Quorvelant::Dao
