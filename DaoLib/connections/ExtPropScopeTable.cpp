/*
 * Reads and writes scope rows, converting between ExtPropScopeTableRow columns and ExtPropScope
 * values. Insert first reads every stored scope through GetAll and writes an INSERT only for an id
 * not among them, so scopes already present are skipped without error.
 */
#include "DaoLib/connections/ExtPropScopeTable.h"

#include "DaoLib/connections/ExtPropScopeTableRow.h"
#include "DaoLib/core/ColumnValues.h"
#include "DaoLib/core/TableStatements.h"
#include "rdbms/ColumnData.h"

#include <algorithm>

namespace Quorvelant::Dao
{
namespace
{
// Writes the bare word NULL for an absent number, so the column is stored as NULL.
void WriteOptional(StatementText& sql, const std::optional<std::int32_t>& number)
{
    if (number)
        sql << *number;
    else
        sql << L"NULL";
}
} // namespace

ExtPropScopeTable::ExtPropScopeTable(RepositoryContext context, std::shared_ptr<Rdbms::IStatement> statement)
    : RepositoryTable(std::move(context), std::move(statement), "ExtPropScopeTable")
{
}

void ExtPropScopeTable::Insert(const std::vector<ExtPropScope>& scopes)
{
    // Read once before the loop, so every check compares against the table as it was when the call
    // began.
    const std::vector<ExtPropScope> stored = GetAll();
    for (const ExtPropScope& scope : scopes)
    {
        if (std::any_of(stored.begin(), stored.end(), [&](const ExtPropScope& s) { return s.id == scope.id; }))
            continue;
        StatementText sql = NewStatementText();
        sql << L"INSERT INTO " << Table{L"qv_ext_prop_scope"}
            << L" (eps_id, eps_con_type, eps_obj_type, eps_db_type) VALUES (" << scope.id << L", ";
        if (scope.connectionType)
        {
            // Turns the single character into a one-letter string so Literal can write it as a
            // quoted text.
            const std::wstring letter(1, *scope.connectionType);
            sql << Literal{letter};
        }
        else
            sql << L"NULL";
        sql << L", ";
        // Values follow the column list of the INSERT: connection type, then object type, then
        // database type.
        WriteOptional(sql, scope.objectType);
        sql << L", ";
        WriteOptional(sql, scope.dbType);
        sql << L")";
        RunStatement(GetStatement(), sql.Finish());
    }
}

std::vector<ExtPropScope> ExtPropScopeTable::GetAll()
{
    StatementText sql = NewStatementText();
    sql << L"SELECT " << Columns{GetSelectColumnList<ExtPropScopeTableRow>()} << L" FROM "
        << Table{L"qv_ext_prop_scope"};
    std::vector<ExtPropScope> scopes;
    for (ExtPropScopeTableRow& row : RunQuery<ExtPropScopeTableRow>(GetSharedStatement(), sql.Finish()))
    {
        ExtPropScope scope;
        // The Long column is narrowed to the 32-bit id.
        scope.id = static_cast<std::int32_t>(row.eps_id.GetValue());
        const std::wstring letter = Rdbms::WideColumnToWString(row.eps_con_type);
        // An empty text leaves connectionType unset; otherwise only the first character is kept.
        if (!letter.empty())
            scope.connectionType = letter.front();
        scope.objectType = OptionalColumnNumber(row.eps_obj_type);
        scope.dbType = OptionalColumnNumber(row.eps_db_type);
        scopes.push_back(scope);
    }
    return scopes;
}
} // namespace Quorvelant::Dao
