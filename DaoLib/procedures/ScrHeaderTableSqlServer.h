#pragma once

#include "DaoLib/procedures/ScrHeaderTable.h"

namespace Quorvelant::Dao
{
// qv_scr_header on a SQL Server repository.
class ScrHeaderTableSqlServer : public ScrHeaderTable
{
public:
    using ScrHeaderTable::ScrHeaderTable;

protected:
    DatabaseType GetDatabaseType() const override { return DatabaseSqlServer; }
};
} // namespace Quorvelant::Dao
