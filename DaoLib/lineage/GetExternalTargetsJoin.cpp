/*
 * Lists every target with the database type indicator of its connection, leaving out connections
 * of one database type, ordered by connection name and then target name, and runs the text on the
 * shared statement.
 */
#include "DaoLib/lineage/GetExternalTargetsJoin.h"

#include "DaoLib/core/StatementText.h"
#include "DaoLib/core/TableStatements.h"

#include <stdexcept>

namespace Quorvelant::Dao
{
GetExternalTargetsJoin::GetExternalTargetsJoin(RepositoryContext context, std::shared_ptr<Rdbms::IStatement> statement)
    : RepositoryTable(std::move(context), std::move(statement), "GetExternalTargetsJoin")
{
}

RowSet<GetExternalTargetsJoinRow> GetExternalTargetsJoin::Get(std::int32_t excludedDbType)
{
    StatementText sql(GetTablePrefix(), GetStatementTerminator());
    // The type test sits in the inner join's ON clause, where it filters as a WHERE would.
    sql << L"SELECT dt_target_key, dc_db_type_ind\n"
        << L"FROM " << Table{L"qv_dbc_target"} << L"\n"
        << L"JOIN " << Table{L"qv_dbc_connect"} << L" ON dc_obj_key = dt_connect_key\n"
        << L"AND dc_db_type_ind <> " << excludedDbType << L"\n"
        << L"ORDER BY dc_name, dt_name";
    return RunQuery<GetExternalTargetsJoinRow>(GetSharedStatement(), sql.Finish());
}
} // namespace Quorvelant::Dao
