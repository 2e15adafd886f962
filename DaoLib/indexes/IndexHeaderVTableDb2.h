#pragma once

#include "DaoLib/indexes/IndexHeaderVTable.h"

namespace Quorvelant::Dao
{
// qv_index_header_v on a DB2 repository.
class IndexHeaderVTableDb2 : public IndexHeaderVTable
{
public:
    using IndexHeaderVTable::IndexHeaderVTable;

protected:
    DatabaseType GetDatabaseType() const override { return DatabaseDb2; }
};
} // namespace Quorvelant::Dao
