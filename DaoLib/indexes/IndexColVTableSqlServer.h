#pragma once

#include "DaoLib/indexes/IndexColVTable.h"

namespace Quorvelant::Dao
{
// qv_index_col_v on a SQL Server repository.
class IndexColVTableSqlServer : public IndexColVTable
{
public:
    using IndexColVTable::IndexColVTable;

protected:
    DatabaseType GetDatabaseType() const override { return DatabaseSqlServer; }
};
} // namespace Quorvelant::Dao
