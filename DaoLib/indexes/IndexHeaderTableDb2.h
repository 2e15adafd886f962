#pragma once

#include "DaoLib/indexes/IndexHeaderTable.h"

namespace Quorvelant::Dao
{
// qv_index_header on a DB2 repository.
class IndexHeaderTableDb2 : public IndexHeaderTable
{
public:
    using IndexHeaderTable::IndexHeaderTable;

protected:
    DatabaseType GetDatabaseType() const override { return DatabaseDb2; }
};
} // namespace Quorvelant::Dao
