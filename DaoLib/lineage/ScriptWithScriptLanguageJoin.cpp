/*
 * Reads script headers together with their script language, either all of them or those with one
 * name.
 */
#include "DaoLib/lineage/ScriptWithScriptLanguageJoin.h"

#include "DaoLib/core/StatementText.h"
#include "DaoLib/core/TableStatements.h"

#include <stdexcept>

namespace Quorvelant::Dao
{
ScriptWithScriptLanguageJoin::ScriptWithScriptLanguageJoin(RepositoryContext context,
                                                           std::shared_ptr<Rdbms::IStatement> statement)
    : RepositoryTable(std::move(context), std::move(statement), "ScriptWithScriptLanguageJoin")
{
}

RowSet<ScriptWithScriptLanguageJoinRow> ScriptWithScriptLanguageJoin::GetAll()
{
    StatementText sql(GetTablePrefix(), GetStatementTerminator());
    // LEFT OUTER JOIN keeps scripts without a language, their sl_ columns NULL; with no ORDER BY,
    // the row order is the database's.
    sql << L"SELECT " << Columns{GetSelectColumnList<ScriptWithScriptLanguageJoinRow>()} << L"\n"
        << L"FROM " << Table{L"qv_scr_header"} << L"\n"
        << L"LEFT OUTER JOIN " << Table{L"qv_script_language"} << L" ON sl_key = sh_script_language_key\n";
    return RunQuery<ScriptWithScriptLanguageJoinRow>(GetSharedStatement(), sql.Finish());
}

RowSet<ScriptWithScriptLanguageJoinRow> ScriptWithScriptLanguageJoin::GetByScriptName(const std::wstring& scriptName)
{
    StatementText sql(GetTablePrefix(), GetStatementTerminator());
    // The name is matched ignoring case, and nothing here limits the result to one row, so callers
    // must handle zero or several.
    sql << L"SELECT " << Columns{GetSelectColumnList<ScriptWithScriptLanguageJoinRow>()} << L"\n"
        << L"FROM " << Table{L"qv_scr_header"} << L"\n"
        << L"LEFT OUTER JOIN " << Table{L"qv_script_language"} << L" ON sl_key = sh_script_language_key\n"
        << L"WHERE UPPER(sh_name) = UPPER(" << Literal{scriptName} << L")";
    return RunQuery<ScriptWithScriptLanguageJoinRow>(GetSharedStatement(), sql.Finish());
}
} // namespace Quorvelant::Dao
