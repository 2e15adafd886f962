#pragma once

#include "DaoLib/connections/EngineEditionTableRow.h"
#include "DaoLib/core/RowSet.h"

namespace Quorvelant::Dao
{
// The edition of the repository's SQL Server.
class IEngineEditionTable
{
public:
    virtual ~IEngineEditionTable() = default;
    // One row; the texts come padded to 128 characters.
    virtual RowSet<EngineEditionTableRow> Get() = 0;
};
} // namespace Quorvelant::Dao
