#pragma once

#include "DaoLib/procedures/ScrHeaderTable.h"

namespace Quorvelant::Dao
{
// qv_scr_header on a Teradata repository.
class ScrHeaderTableTeradata : public ScrHeaderTable
{
public:
    using ScrHeaderTable::ScrHeaderTable;

protected:
    DatabaseType GetDatabaseType() const override { return DatabaseTeradata; }
};
} // namespace Quorvelant::Dao
