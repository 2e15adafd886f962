/*
 * Reads and writes qv_ext_prop_def_scope, which links definition keys to scope ids. Every
 * statement is built as text and run at once. Queries run on GetSharedStatement and changes run on
 * GetStatement.
 */
#include "DaoLib/connections/ExtPropDefScopeTable.h"

#include "DaoLib/core/ChangeStatements.h"
#include "DaoLib/core/TableStatements.h"

namespace Quorvelant::Dao
{
ExtPropDefScopeTable::ExtPropDefScopeTable(RepositoryContext context, std::shared_ptr<Rdbms::IStatement> statement)
    : RepositoryTable(std::move(context), std::move(statement), "ExtPropDefScopeTable")
{
}

// Ends with "epds_def_key = ", so each caller must append the key immediately.
StatementText ExtPropDefScopeTable::SelectWhere() const
{
    StatementText sql = NewStatementText();
    sql << L"SELECT " << Columns{GetSelectColumnList<ExtPropDefScopeTableRow>()} << L" FROM "
        << Table{L"qv_ext_prop_def_scope"} << L" WHERE epds_def_key = ";
    return sql;
}

void ExtPropDefScopeTable::Insert(std::int32_t defKey, std::int32_t scopeId)
{
    StatementText sql = NewStatementText();
    sql << L"INSERT INTO " << Table{L"qv_ext_prop_def_scope"} << L" (epds_def_key, epds_scope_id) VALUES (" << defKey
        << L", " << scopeId << L")";
    RunStatement(GetStatement(), sql.Finish());
}

// Runs one INSERT per id, in order. An empty vector runs nothing.
void ExtPropDefScopeTable::InsertMany(std::int32_t defKey, const std::vector<std::int32_t>& scopeIds)
{
    for (const std::int32_t scopeId : scopeIds)
        Insert(defKey, scopeId);
}

bool ExtPropDefScopeTable::ExistsByDefKeyAndScopeId(std::int32_t defKey, std::int32_t scopeId)
{
    StatementText sql = SelectWhere();
    sql << defKey << L" AND epds_scope_id = " << scopeId;
    // True when at least one link matches. The fetched rows themselves are not used.
    return !RunQuery<ExtPropDefScopeTableRow>(GetSharedStatement(), sql.Finish()).IsEmpty();
}

RowSet<ExtPropDefScopeTableRow> ExtPropDefScopeTable::GetByDefKey(std::int32_t defKey)
{
    StatementText sql = SelectWhere();
    sql << defKey;
    return RunQuery<ExtPropDefScopeTableRow>(GetSharedStatement(), sql.Finish());
}

bool ExtPropDefScopeTable::DeleteByDefKey(std::int32_t defKey)
{
    StatementText sql = NewStatementText();
    sql << L"DELETE FROM " << Table{L"qv_ext_prop_def_scope"} << L" WHERE epds_def_key = " << defKey;
    // Returns what RunChangeStatement reports for the delete, as DeleteByDefKeyAndScopeId does.
    return RunChangeStatement(GetStatement(), sql.Finish());
}

bool ExtPropDefScopeTable::DeleteByDefKeyAndScopeId(std::int32_t defKey, std::int32_t scopeId)
{
    StatementText sql = NewStatementText();
    sql << L"DELETE FROM " << Table{L"qv_ext_prop_def_scope"} << L" WHERE epds_def_key = " << defKey
        << L" AND epds_scope_id = " << scopeId;
    return RunChangeStatement(GetStatement(), sql.Finish());
}
} // namespace Quorvelant::Dao
