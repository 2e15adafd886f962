#include "DaoLib/lineage/GetExternalTargetsJoin.h"

#include "DaoLib/core/StatementText.h"
#include "DaoLib/core/TableStatements.h"

#include <stdexcept>

namespace Quorvelant::Dao
{
GetExternalTargetsJoin::GetExternalTargetsJoin(std::pair<std::wstring, std::wstring> texts,
                                               std::shared_ptr<Rdbms::IStatement> statementIn)
    : tablePrefix(std::move(texts.first)), statementTerminator(std::move(texts.second)),
      statement(std::move(statementIn))
{
    if (!statement)
        throw std::invalid_argument("GetExternalTargetsJoin needs a statement");
}

RowSet<GetExternalTargetsJoinRow> GetExternalTargetsJoin::Get(std::int32_t excludedDbType)
{
    StatementText sql(tablePrefix, statementTerminator);
    sql << L"SELECT dt_target_key, dc_db_type_ind\n"
        << L"FROM " << Table{L"qv_dbc_target"} << L"\n"
        << L"JOIN " << Table{L"qv_dbc_connect"} << L" ON dc_obj_key = dt_connect_key\n"
        << L"AND dc_db_type_ind <> " << excludedDbType << L"\n"
        << L"ORDER BY dc_name, dt_name";
    return RunQuery<GetExternalTargetsJoinRow>(statement, sql.Finish());
}
} // namespace Quorvelant::Dao
