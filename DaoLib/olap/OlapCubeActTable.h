#pragma once

#include "DaoLib/core/RepositoryTable.h"
#include "DaoLib/olap/IOlapCubeActTable.h"

namespace Quorvelant::Dao
{
// qv_olap_cube_act, the same on every repository database.
class OlapCubeActTable : public IOlapCubeActTable, protected RepositoryTable
{
public:
    // texts: the table prefix and the statement terminator.
    OlapCubeActTable(std::pair<std::wstring, std::wstring> texts, std::shared_ptr<Rdbms::IStatement> statement);

    RowSet<OlapCubeActTableRow> GetByObjNameAndActionName(const std::wstring& objName,
                                                          const std::wstring& actionName) override;
};
} // namespace Quorvelant::Dao
