#pragma once

#include "DaoLib/lineage/ILandingTableConnectionInfoJoin.h"
#include "rdbms/IStatement.h"

#include <memory>
#include <string>
#include <utility>

namespace Quorvelant::Dao
{
// qv_load_tab and qv_retro_tab with qv_dbc_connect, the same text on every repository database.
class LandingTableConnectionInfoJoin : public ILandingTableConnectionInfoJoin
{
public:
    // texts: the table prefix and the statement terminator.
    LandingTableConnectionInfoJoin(std::pair<std::wstring, std::wstring> texts,
                                   std::shared_ptr<Rdbms::IStatement> statement);

    RowSet<LandingTableConnectionInfoJoinRow> GetByObjKey(std::int32_t objKey) override;
    RowSet<LandingTableConnectionInfoJoinRow> GetByTableName(const std::wstring& tableName) override;

private:
    std::wstring tablePrefix;
    std::wstring statementTerminator;
    std::shared_ptr<Rdbms::IStatement> statement;
};
} // namespace Quorvelant::Dao
