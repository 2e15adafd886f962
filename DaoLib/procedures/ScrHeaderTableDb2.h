#pragma once

#include "DaoLib/procedures/ScrHeaderTable.h"

namespace Quorvelant::Dao
{
// qv_scr_header on a DB2 repository.
class ScrHeaderTableDb2 : public ScrHeaderTable
{
public:
    using ScrHeaderTable::ScrHeaderTable;

protected:
    DatabaseType GetDatabaseType() const override { return DatabaseDb2; }
};
} // namespace Quorvelant::Dao
