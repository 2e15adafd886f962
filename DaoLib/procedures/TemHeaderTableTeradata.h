#pragma once

#include "DaoLib/procedures/TemHeaderTable.h"

namespace Quorvelant::Dao
{
// qv_tem_header on a Teradata repository.
class TemHeaderTableTeradata : public TemHeaderTable
{
public:
    using TemHeaderTable::TemHeaderTable;

protected:
    DatabaseType GetDatabaseType() const override { return DatabaseTeradata; }
};
} // namespace Quorvelant::Dao
