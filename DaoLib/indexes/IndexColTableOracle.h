#pragma once

#include "DaoLib/indexes/IndexColTable.h"

namespace Quorvelant::Dao
{
// qv_index_col on a Oracle repository.
class IndexColTableOracle : public IndexColTable
{
public:
    using IndexColTable::IndexColTable;

protected:
    DatabaseType GetDatabaseType() const override { return DatabaseOracle; }
};
} // namespace Quorvelant::Dao
