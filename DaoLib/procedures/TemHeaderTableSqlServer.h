#pragma once

#include "DaoLib/procedures/TemHeaderTable.h"

namespace Quorvelant::Dao
{
// qv_tem_header on a SQL Server repository.
class TemHeaderTableSqlServer : public TemHeaderTable
{
public:
    using TemHeaderTable::TemHeaderTable;

protected:
    DatabaseType GetDatabaseType() const override { return DatabaseSqlServer; }
};
} // namespace Quorvelant::Dao
