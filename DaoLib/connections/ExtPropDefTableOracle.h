#pragma once

#include "DaoLib/connections/ExtPropDefTable.h"

namespace Quorvelant::Dao
{
// Extended-property definitions on an Oracle repository.
class ExtPropDefTableOracle : public ExtPropDefTable
{
public:
    using ExtPropDefTable::ExtPropDefTable;

protected:
    DatabaseType GetDatabaseType() const override { return DatabaseOracle; }
};
} // namespace Quorvelant::Dao
