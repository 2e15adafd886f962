/*
 * Declares the qv_olap_cube_dim reader, which callers use through IOlapCubeDimTable. Protected
 * inheritance keeps RepositoryTable's helpers out of callers' reach.
 */
#pragma once

#include "DaoLib/core/RepositoryTable.h"
#include "DaoLib/olap/IOlapCubeDimTable.h"

namespace Quorvelant::Dao
{
// qv_olap_cube_dim, the same on every repository database.
class OlapCubeDimTable : public IOlapCubeDimTable, protected RepositoryTable
{
public:
    // Hands the context, the statement and the name "OlapCubeDimTable" on to RepositoryTable.
    OlapCubeDimTable(RepositoryContext context, std::shared_ptr<Rdbms::IStatement> statement);

    RowSet<OlapCubeDimTableRow> GetByObjKey(std::int32_t objKey) override;
    RowSet<OlapCubeDimTableRow> GetByObjNameDimNameAndName(const std::wstring& objName, const std::wstring& dimName,
                                                           const std::wstring& name) override;
};
} // namespace Quorvelant::Dao
