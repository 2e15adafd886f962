#pragma once

#include "DaoLib/stage/DisabledLoadTypeMappingsTable.h"

namespace Quorvelant::Dao
{
// The disabled load-type mappings on an Oracle repository.
class DisabledLoadTypeMappingsTableOracle : public DisabledLoadTypeMappingsTable
{
public:
    using DisabledLoadTypeMappingsTable::DisabledLoadTypeMappingsTable;

    void InsertMany(const std::vector<DisabledLoadTypeMappingsTableRow>& mappings) override;

protected:
    DatabaseType GetDatabaseType() const override { return DatabaseOracle; }
};
} // namespace Quorvelant::Dao
