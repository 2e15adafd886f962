#pragma once

#include "DaoLib/indexes/IndexColVTable.h"

namespace Quorvelant::Dao
{
// qv_index_col_v on a DB2 repository.
class IndexColVTableDb2 : public IndexColVTable
{
public:
    using IndexColVTable::IndexColVTable;

protected:
    DatabaseType GetDatabaseType() const override { return DatabaseDb2; }
};
} // namespace Quorvelant::Dao
