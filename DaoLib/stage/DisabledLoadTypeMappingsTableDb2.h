#pragma once

#include "DaoLib/stage/DisabledLoadTypeMappingsTable.h"

namespace Quorvelant::Dao
{
// The disabled load-type mappings on a DB2 repository.
class DisabledLoadTypeMappingsTableDb2 : public DisabledLoadTypeMappingsTable
{
public:
    using DisabledLoadTypeMappingsTable::DisabledLoadTypeMappingsTable;

    void InsertMany(const std::vector<DisabledLoadTypeMappingsTableRow>& mappings) override;

protected:
    DatabaseType GetDatabaseType() const override { return DatabaseDb2; }
};
} // namespace Quorvelant::Dao
