#pragma once

#include "DaoLib/core/RowSet.h"
#include "DaoLib/objects/MetaTablesTableRow.h"

#include <string>

namespace Quorvelant::Dao
{
// The repository's table list, qv_meta_tables.
class IMetaTablesTable
{
public:
    virtual ~IMetaTablesTable() = default;
    // Ignores letter case.
    virtual RowSet<MetaTablesTableRow> GetByName(const std::wstring& name) = 0;
};
} // namespace Quorvelant::Dao
