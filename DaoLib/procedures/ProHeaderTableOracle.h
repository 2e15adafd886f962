#pragma once

#include "DaoLib/procedures/ProHeaderTable.h"

namespace Quorvelant::Dao
{
// qv_pro_header on a Oracle repository.
class ProHeaderTableOracle : public ProHeaderTable
{
public:
    using ProHeaderTable::ProHeaderTable;

protected:
    DatabaseType GetDatabaseType() const override { return DatabaseOracle; }
};
} // namespace Quorvelant::Dao
