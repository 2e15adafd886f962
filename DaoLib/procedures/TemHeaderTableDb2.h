#pragma once

#include "DaoLib/procedures/TemHeaderTable.h"

namespace Quorvelant::Dao
{
// qv_tem_header on a DB2 repository.
class TemHeaderTableDb2 : public TemHeaderTable
{
public:
    using TemHeaderTable::TemHeaderTable;

protected:
    DatabaseType GetDatabaseType() const override { return DatabaseDb2; }
};
} // namespace Quorvelant::Dao
