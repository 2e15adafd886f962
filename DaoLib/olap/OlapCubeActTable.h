/*
 * Declares the qv_olap_cube_act reader, which callers use through IOlapCubeActTable.
 * RepositoryTable is inherited protected, so its helpers serve the class but not its callers.
 */
#pragma once

#include "DaoLib/core/RepositoryTable.h"
#include "DaoLib/olap/IOlapCubeActTable.h"

namespace Quorvelant::Dao
{
// qv_olap_cube_act, the same on every repository database.
class OlapCubeActTable : public IOlapCubeActTable, protected RepositoryTable
{
public:
    OlapCubeActTable(RepositoryContext context, std::shared_ptr<Rdbms::IStatement> statement);

    RowSet<OlapCubeActTableRow> GetByObjNameAndActionName(const std::wstring& objName,
                                                          const std::wstring& actionName) override;
};
} // namespace Quorvelant::Dao
