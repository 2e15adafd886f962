/*
 * Finds links in qv_ext_prop_def_scope whose definition key or scope id has no matching parent
 * row. Each query builds its text from NewStatementText, writes table names through Table, and
 * runs on the shared statement into OrphanExtPropDefScopesJoinRow rows.
 */
#include "DaoLib/connections/OrphanExtPropDefScopesJoin.h"

#include "DaoLib/core/TableStatements.h"

namespace Quorvelant::Dao
{
OrphanExtPropDefScopesJoin::OrphanExtPropDefScopesJoin(RepositoryContext context,
                                                       std::shared_ptr<Rdbms::IStatement> statement)
    : RepositoryTable(std::move(context), std::move(statement), "OrphanExtPropDefScopesJoin")
{
}

// Returns the definition keys that some scope link uses but qv_ext_prop_def lacks. DISTINCT gives
// each key once, however many links carry it.
RowSet<OrphanExtPropDefScopesJoinRow> OrphanExtPropDefScopesJoin::GetDefKeysWithoutDefinition()
{
    StatementText sql = NewStatementText();
    sql << L"SELECT DISTINCT epds_def_key FROM " << Table{L"qv_ext_prop_def_scope"}
        << L" WHERE epds_def_key NOT IN ( SELECT epd_key FROM " << Table{L"qv_ext_prop_def"} << L" )";
    return RunQuery<OrphanExtPropDefScopesJoinRow>(GetSharedStatement(), sql.Finish());
}

// Returns the scope ids that some link uses but qv_ext_prop_scope lacks, each one once. The query
// is built like the definition-key query but compares against eps_id.
RowSet<OrphanExtPropDefScopesJoinRow> OrphanExtPropDefScopesJoin::GetScopeIdsWithoutScope()
{
    StatementText sql = NewStatementText();
    sql << L"SELECT DISTINCT epds_scope_id FROM " << Table{L"qv_ext_prop_def_scope"}
        << L" WHERE epds_scope_id NOT IN ( SELECT eps_id FROM " << Table{L"qv_ext_prop_scope"} << L" )";
    return RunQuery<OrphanExtPropDefScopesJoinRow>(GetSharedStatement(), sql.Finish());
}
} // namespace Quorvelant::Dao
