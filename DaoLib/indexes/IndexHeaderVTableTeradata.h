#pragma once

#include "DaoLib/indexes/IndexHeaderVTable.h"

namespace Quorvelant::Dao
{
// qv_index_header_v on a Teradata repository.
class IndexHeaderVTableTeradata : public IndexHeaderVTable
{
public:
    using IndexHeaderVTable::IndexHeaderVTable;

protected:
    DatabaseType GetDatabaseType() const override { return DatabaseTeradata; }
};
} // namespace Quorvelant::Dao
