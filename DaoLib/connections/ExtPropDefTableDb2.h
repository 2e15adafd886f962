#pragma once

#include "DaoLib/connections/ExtPropDefTable.h"

namespace Quorvelant::Dao
{
// Extended-property definitions on a Db2 repository.
class ExtPropDefTableDb2 : public ExtPropDefTable
{
public:
    using ExtPropDefTable::ExtPropDefTable;

protected:
    DatabaseType GetDatabaseType() const override { return DatabaseDb2; }
};
} // namespace Quorvelant::Dao
