/*
 * Lists every extended-property scope together with whether a given definition links to it: one
 * left outer join is run, and each result row becomes an ExtPropScope whose ticked flag comes from
 * the joined link id.
 */
#include "DaoLib/connections/AllExtendedPropertyScopesJoin.h"

#include "DaoLib/connections/AllExtendedPropertyScopesJoinRow.h"
#include "DaoLib/core/ColumnValues.h"
#include "DaoLib/core/TableStatements.h"
#include "rdbms/ColumnData.h"

namespace Quorvelant::Dao
{
AllExtendedPropertyScopesJoin::AllExtendedPropertyScopesJoin(RepositoryContext context,
                                                             std::shared_ptr<Rdbms::IStatement> statement)
    : RepositoryTable(std::move(context), std::move(statement), "AllExtendedPropertyScopesJoin")
{
}

std::vector<ExtPropScope> AllExtendedPropertyScopesJoin::GetScopesForDefinition(std::int32_t defKey)
{
    StatementText sql = NewStatementText();
    // The definition key sits in the ON clause, not in a WHERE, so scopes without a link still
    // come back, with a NULL epds_scope_id.
    sql << L"SELECT a.eps_id, a.eps_con_type, a.eps_obj_type, a.eps_db_type, b.epds_scope_id Ticked FROM "
        << Table{L"qv_ext_prop_scope"} << L" a LEFT OUTER JOIN " << Table{L"qv_ext_prop_def_scope"}
        << L" b ON b.epds_scope_id = a.eps_id AND b.epds_def_key = " << defKey;
    std::vector<ExtPropScope> scopes;
    for (AllExtendedPropertyScopesJoinRow& row :
         RunQuery<AllExtendedPropertyScopesJoinRow>(GetSharedStatement(), sql.Finish()))
    {
        ExtPropScope scope;
        // Any link counts, also one to a scope whose id is 0.
        scope.ticked = OptionalColumnNumber(row.epds_scope_id).has_value();
        scope.dbType = OptionalColumnNumber(row.eps_db_type);
        scope.objectType = OptionalColumnNumber(row.eps_obj_type);
        // Only the first character of eps_con_type is kept; an empty text leaves connectionType as
        // it was default-constructed.
        const std::wstring letter = Rdbms::WideColumnToWString(row.eps_con_type);
        if (!letter.empty())
            scope.connectionType = letter.front();
        scope.id = static_cast<std::int32_t>(row.eps_id.GetValue());
        scopes.push_back(scope);
    }
    return scopes;
}
} // namespace Quorvelant::Dao
