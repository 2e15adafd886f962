#pragma once

#include "DaoLib/indexes/IndexHeaderVTable.h"

namespace Quorvelant::Dao
{
// qv_index_header_v on a SQL Server repository.
class IndexHeaderVTableSqlServer : public IndexHeaderVTable
{
public:
    using IndexHeaderVTable::IndexHeaderVTable;

protected:
    DatabaseType GetDatabaseType() const override { return DatabaseSqlServer; }
};
} // namespace Quorvelant::Dao
