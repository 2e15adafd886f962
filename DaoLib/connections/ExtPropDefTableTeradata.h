#pragma once

#include "DaoLib/connections/ExtPropDefTable.h"

namespace Quorvelant::Dao
{
// Extended-property definitions on a Teradata repository.
class ExtPropDefTableTeradata : public ExtPropDefTable
{
public:
    using ExtPropDefTable::ExtPropDefTable;

protected:
    DatabaseType GetDatabaseType() const override { return DatabaseTeradata; }
};
} // namespace Quorvelant::Dao
