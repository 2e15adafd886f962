#pragma once

#include "DaoLib/indexes/IndexHeaderTable.h"

namespace Quorvelant::Dao
{
// qv_index_header on a SQL Server repository.
class IndexHeaderTableSqlServer : public IndexHeaderTable
{
public:
    using IndexHeaderTable::IndexHeaderTable;

protected:
    DatabaseType GetDatabaseType() const override { return DatabaseSqlServer; }
};
} // namespace Quorvelant::Dao
