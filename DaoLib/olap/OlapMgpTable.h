#pragma once

#include "DaoLib/core/RepositoryTable.h"
#include "DaoLib/olap/IOlapMgpTable.h"

namespace Quorvelant::Dao
{
// qv_olap_mgp, the same on every repository database.
class OlapMgpTable : public IOlapMgpTable, protected RepositoryTable
{
public:
    OlapMgpTable(RepositoryContext context, std::shared_ptr<Rdbms::IStatement> statement);

    RowSet<OlapMgpTableRow> GetByObjNameAndMgpName(const std::wstring& objName, const std::wstring& mgpName) override;
};
} // namespace Quorvelant::Dao
