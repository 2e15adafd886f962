#pragma once

#include "DaoLib/stage/DisabledLoadTypeMappingsTable.h"

namespace Quorvelant::Dao
{
// The disabled load-type mappings on a Teradata repository.
class DisabledLoadTypeMappingsTableTeradata : public DisabledLoadTypeMappingsTable
{
public:
    using DisabledLoadTypeMappingsTable::DisabledLoadTypeMappingsTable;

    void InsertMany(const std::vector<DisabledLoadTypeMappingsTableRow>& mappings) override;

protected:
    DatabaseType GetDatabaseType() const override { return DatabaseTeradata; }
};
} // namespace Quorvelant::Dao
