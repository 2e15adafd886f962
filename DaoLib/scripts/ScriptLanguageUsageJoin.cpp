#include "DaoLib/scripts/ScriptLanguageUsageJoin.h"

#include "DaoLib/core/TableStatements.h"

#include <stdexcept>

namespace Quorvelant::Dao
{
ScriptLanguageUsageJoin::ScriptLanguageUsageJoin(std::pair<std::wstring, std::wstring> texts,
                                                 std::shared_ptr<Rdbms::IStatement> statementIn)
    : tablePrefix(std::move(texts.first)), statementTerminator(std::move(texts.second)),
      statement(std::move(statementIn))
{
    if (!statement)
        throw std::invalid_argument("ScriptLanguageUsageJoin needs a statement");
}

RowSet<ScriptLanguageUsageJoinRow> ScriptLanguageUsageJoin::GetAll()
{
    StatementText sql(tablePrefix, statementTerminator);
    sql << L"SELECT " << Columns{GetSelectColumnList<ScriptLanguageUsageJoinRow>()} << L"\n"
        << L"  FROM " << Table{L"qv_script_language"} << L"\n"
        << L"  LEFT JOIN (\n"
        << L"              SELECT th_obj_key usage_obj_key,\n"
        << L"                     " << 4 << L" usage_obj_type,\n"
        << L"                     th_name usage_obj_name,\n"
        << L"                     th_script_language_key usage_script_language_key\n"
        << L"                FROM " << Table{L"qv_tem_header"} << L"\n"
        << L"              UNION\n"
        << L"              SELECT sh_obj_key usage_obj_key,\n"
        << L"                     " << 3 << L" usage_obj_type,\n"
        << L"                     sh_name usage_obj_name,\n"
        << L"                     sh_script_language_key usage_script_language_key\n"
        << L"                FROM " << Table{L"qv_scr_header"} << L"\n"
        << L"            ) usage\n"
        << L"         ON usage_script_language_key = sl_key\n"
        << L"ORDER BY sl_key\n";
    return RunQuery<ScriptLanguageUsageJoinRow>(statement, sql.Finish());
}
} // namespace Quorvelant::Dao
