#pragma once

#include "DaoLib/indexes/IndexColVTable.h"

namespace Quorvelant::Dao
{
// qv_index_col_v on a Oracle repository.
class IndexColVTableOracle : public IndexColVTable
{
public:
    using IndexColVTable::IndexColVTable;

protected:
    DatabaseType GetDatabaseType() const override { return DatabaseOracle; }
};
} // namespace Quorvelant::Dao
