#pragma once

#include "DaoLib/procedures/ProHeaderTable.h"

namespace Quorvelant::Dao
{
// qv_pro_header on a SQL Server repository.
class ProHeaderTableSqlServer : public ProHeaderTable
{
public:
    using ProHeaderTable::ProHeaderTable;

protected:
    DatabaseType GetDatabaseType() const override { return DatabaseSqlServer; }
};
} // namespace Quorvelant::Dao
