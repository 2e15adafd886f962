#include "DaoLib/lineage/ScriptWithScriptLanguageJoin.h"

#include "DaoLib/core/StatementText.h"
#include "DaoLib/core/TableStatements.h"

#include <stdexcept>

namespace Quorvelant::Dao
{
ScriptWithScriptLanguageJoin::ScriptWithScriptLanguageJoin(std::pair<std::wstring, std::wstring> texts,
                                                           std::shared_ptr<Rdbms::IStatement> statementIn)
    : tablePrefix(std::move(texts.first)), statementTerminator(std::move(texts.second)),
      statement(std::move(statementIn))
{
    if (!statement)
        throw std::invalid_argument("ScriptWithScriptLanguageJoin needs a statement");
}

RowSet<ScriptWithScriptLanguageJoinRow> ScriptWithScriptLanguageJoin::GetAll()
{
    StatementText sql(tablePrefix, statementTerminator);
    sql << L"SELECT " << Columns{GetSelectColumnList<ScriptWithScriptLanguageJoinRow>()} << L"\n"
        << L"FROM " << Table{L"qv_scr_header"} << L"\n"
        << L"LEFT OUTER JOIN " << Table{L"qv_script_language"} << L" ON sl_key = sh_script_language_key\n";
    return RunQuery<ScriptWithScriptLanguageJoinRow>(statement, sql.Finish());
}

RowSet<ScriptWithScriptLanguageJoinRow> ScriptWithScriptLanguageJoin::GetByScriptName(const std::wstring& scriptName)
{
    StatementText sql(tablePrefix, statementTerminator);
    sql << L"SELECT " << Columns{GetSelectColumnList<ScriptWithScriptLanguageJoinRow>()} << L"\n"
        << L"FROM " << Table{L"qv_scr_header"} << L"\n"
        << L"LEFT OUTER JOIN " << Table{L"qv_script_language"} << L" ON sl_key = sh_script_language_key\n"
        << L"WHERE UPPER(sh_name) = UPPER(" << Literal{scriptName} << L")";
    return RunQuery<ScriptWithScriptLanguageJoinRow>(statement, sql.Finish());
}
} // namespace Quorvelant::Dao
