#pragma once

#include "DaoLib/indexes/IndexColTable.h"

namespace Quorvelant::Dao
{
// qv_index_col on a SQL Server repository.
class IndexColTableSqlServer : public IndexColTable
{
public:
    using IndexColTable::IndexColTable;

protected:
    DatabaseType GetDatabaseType() const override { return DatabaseSqlServer; }
};
} // namespace Quorvelant::Dao
