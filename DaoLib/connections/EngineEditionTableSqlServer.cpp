/*
 * Reads the repository server's properties with one SELECT that names no table, so the query
 * returns exactly one row.
 */
#include "DaoLib/connections/EngineEditionTableSqlServer.h"

#include "DaoLib/core/TableStatements.h"

namespace Quorvelant::Dao
{
EngineEditionTableSqlServer::EngineEditionTableSqlServer(RepositoryContext context,
                                                         std::shared_ptr<Rdbms::IStatement> statement)
    : RepositoryTable(std::move(context), std::move(statement), "EngineEditionTableSqlServer")
{
}

RowSet<EngineEditionTableRow> EngineEditionTableSqlServer::Get()
{
    StatementText sql = NewStatementText();
    // The CONVERT to CHAR(128) turns the sql_variant results into fixed-width text padded with
    // blanks. EngineEdition stays unconverted and is bound as Long.
    sql << L"SELECT CONVERT(CHAR(128), SERVERPROPERTY('ProductVersion')), SERVERPROPERTY('EngineEdition'), "
           L"CONVERT(CHAR(128), SERVERPROPERTY('Edition'))";
    return RunQuery<EngineEditionTableRow>(GetSharedStatement(), sql.Finish());
}
} // namespace Quorvelant::Dao
