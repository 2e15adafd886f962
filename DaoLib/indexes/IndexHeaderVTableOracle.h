#pragma once

#include "DaoLib/indexes/IndexHeaderVTable.h"

namespace Quorvelant::Dao
{
// qv_index_header_v on a Oracle repository.
class IndexHeaderVTableOracle : public IndexHeaderVTable
{
public:
    using IndexHeaderVTable::IndexHeaderVTable;

protected:
    DatabaseType GetDatabaseType() const override { return DatabaseOracle; }
};
} // namespace Quorvelant::Dao
