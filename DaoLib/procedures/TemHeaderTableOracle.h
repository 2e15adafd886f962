#pragma once

#include "DaoLib/procedures/TemHeaderTable.h"

namespace Quorvelant::Dao
{
// qv_tem_header on a Oracle repository.
class TemHeaderTableOracle : public TemHeaderTable
{
public:
    using TemHeaderTable::TemHeaderTable;

protected:
    DatabaseType GetDatabaseType() const override { return DatabaseOracle; }
};
} // namespace Quorvelant::Dao
