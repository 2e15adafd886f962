#include "DaoLib/lineage/GetConnectionDbTypeFromTargetKeyJoin.h"

#include "DaoLib/core/StatementText.h"
#include "DaoLib/core/TableStatements.h"

#include <stdexcept>

namespace Quorvelant::Dao
{
GetConnectionDbTypeFromTargetKeyJoin::GetConnectionDbTypeFromTargetKeyJoin(
    std::pair<std::wstring, std::wstring> texts, std::shared_ptr<Rdbms::IStatement> statementIn)
    : tablePrefix(std::move(texts.first)), statementTerminator(std::move(texts.second)),
      statement(std::move(statementIn))
{
    if (!statement)
        throw std::invalid_argument("GetConnectionDbTypeFromTargetKeyJoin needs a statement");
}

RowSet<GetConnectionDbTypeFromTargetKeyJoinRow> GetConnectionDbTypeFromTargetKeyJoin::Get(std::int32_t targetKey)
{
    StatementText sql(tablePrefix, statementTerminator);
    sql << L"SELECT dc_obj_key, dc_db_type_ind\n"
        << L"FROM " << Table{L"qv_dbc_connect"} << L"\n"
        << L"JOIN " << Table{L"qv_dbc_target"} << L" ON dt_connect_key = dc_obj_key\n"
        << L"AND dt_target_key = " << targetKey;
    return RunQuery<GetConnectionDbTypeFromTargetKeyJoinRow>(statement, sql.Finish());
}
} // namespace Quorvelant::Dao
