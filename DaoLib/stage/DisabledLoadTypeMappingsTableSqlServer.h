#pragma once

#include "DaoLib/stage/DisabledLoadTypeMappingsTable.h"

namespace Quorvelant::Dao
{
// The disabled load-type mappings on a SQL Server repository.
class DisabledLoadTypeMappingsTableSqlServer : public DisabledLoadTypeMappingsTable
{
public:
    using DisabledLoadTypeMappingsTable::DisabledLoadTypeMappingsTable;

    void InsertMany(const std::vector<DisabledLoadTypeMappingsTableRow>& mappings) override;

protected:
    DatabaseType GetDatabaseType() const override { return DatabaseSqlServer; }
};
} // namespace Quorvelant::Dao
