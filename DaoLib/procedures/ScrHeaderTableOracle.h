#pragma once

#include "DaoLib/procedures/ScrHeaderTable.h"

namespace Quorvelant::Dao
{
// qv_scr_header on a Oracle repository.
class ScrHeaderTableOracle : public ScrHeaderTable
{
public:
    using ScrHeaderTable::ScrHeaderTable;

protected:
    DatabaseType GetDatabaseType() const override { return DatabaseOracle; }
};
} // namespace Quorvelant::Dao
