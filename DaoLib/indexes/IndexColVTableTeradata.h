#pragma once

#include "DaoLib/indexes/IndexColVTable.h"

namespace Quorvelant::Dao
{
// qv_index_col_v on a Teradata repository.
class IndexColVTableTeradata : public IndexColVTable
{
public:
    using IndexColVTable::IndexColVTable;

protected:
    DatabaseType GetDatabaseType() const override { return DatabaseTeradata; }
};
} // namespace Quorvelant::Dao
