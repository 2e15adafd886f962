#pragma once

#include "DaoLib/indexes/IndexColTable.h"

namespace Quorvelant::Dao
{
// qv_index_col on a DB2 repository.
class IndexColTableDb2 : public IndexColTable
{
public:
    using IndexColTable::IndexColTable;

protected:
    DatabaseType GetDatabaseType() const override { return DatabaseDb2; }
};
} // namespace Quorvelant::Dao
