#pragma once

#include "DaoLib/indexes/IndexHeaderTable.h"

namespace Quorvelant::Dao
{
// qv_index_header on a Teradata repository.
class IndexHeaderTableTeradata : public IndexHeaderTable
{
public:
    using IndexHeaderTable::IndexHeaderTable;

protected:
    DatabaseType GetDatabaseType() const override { return DatabaseTeradata; }
};
} // namespace Quorvelant::Dao
