#pragma once

#include "DaoLib/indexes/IndexHeaderTable.h"

namespace Quorvelant::Dao
{
// qv_index_header on a Oracle repository.
class IndexHeaderTableOracle : public IndexHeaderTable
{
public:
    using IndexHeaderTable::IndexHeaderTable;

protected:
    DatabaseType GetDatabaseType() const override { return DatabaseOracle; }
};
} // namespace Quorvelant::Dao
