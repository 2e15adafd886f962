#pragma once

#include "DaoLib/core/RepositoryTable.h"
#include "DaoLib/lineage/ILandingTableConnectionInfoJoin.h"
#include "rdbms/IStatement.h"

#include <memory>
#include <string>
#include <utility>

namespace Quorvelant::Dao
{
// qv_load_tab and qv_retro_tab with qv_dbc_connect, the same text on every repository database.
class LandingTableConnectionInfoJoin : public ILandingTableConnectionInfoJoin, private RepositoryTable
{
public:
    LandingTableConnectionInfoJoin(RepositoryContext context, std::shared_ptr<Rdbms::IStatement> statement);

    RowSet<LandingTableConnectionInfoJoinRow> GetByObjKey(std::int32_t objKey) override;
    RowSet<LandingTableConnectionInfoJoinRow> GetByTableName(const std::wstring& tableName) override;
};
} // namespace Quorvelant::Dao
