/*
 * Looks up, for one target key, the connection that target belongs to and that connection's
 * database type indicator, by joining qv_dbc_connect to qv_dbc_target; the text uses the table
 * prefix and terminator and runs on the shared statement.
 */
#include "DaoLib/lineage/GetConnectionDbTypeFromTargetKeyJoin.h"

#include "DaoLib/core/StatementText.h"
#include "DaoLib/core/TableStatements.h"

#include <stdexcept>

namespace Quorvelant::Dao
{
GetConnectionDbTypeFromTargetKeyJoin::GetConnectionDbTypeFromTargetKeyJoin(RepositoryContext context,
                                                                           std::shared_ptr<Rdbms::IStatement> statement)
    : RepositoryTable(std::move(context), std::move(statement), "GetConnectionDbTypeFromTargetKeyJoin")
{
}

RowSet<GetConnectionDbTypeFromTargetKeyJoinRow> GetConnectionDbTypeFromTargetKeyJoin::Get(std::int32_t targetKey)
{
    StatementText sql(GetTablePrefix(), GetStatementTerminator());
    // The target key is tested in the inner join's ON clause, where it filters as a WHERE would,
    // so an unknown key gives an empty row set.
    sql << L"SELECT dc_obj_key, dc_db_type_ind\n"
        << L"FROM " << Table{L"qv_dbc_connect"} << L"\n"
        << L"JOIN " << Table{L"qv_dbc_target"} << L" ON dt_connect_key = dc_obj_key\n"
        << L"AND dt_target_key = " << targetKey;
    return RunQuery<GetConnectionDbTypeFromTargetKeyJoinRow>(GetSharedStatement(), sql.Finish());
}
} // namespace Quorvelant::Dao
