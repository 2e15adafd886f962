#pragma once

#include "DaoLib/indexes/IndexColTable.h"

namespace Quorvelant::Dao
{
// qv_index_col on a Teradata repository.
class IndexColTableTeradata : public IndexColTable
{
public:
    using IndexColTable::IndexColTable;

protected:
    DatabaseType GetDatabaseType() const override { return DatabaseTeradata; }
};
} // namespace Quorvelant::Dao
