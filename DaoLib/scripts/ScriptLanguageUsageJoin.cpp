/*
 * Lists each script language with the templates and host scripts that use it, in one query text
 * for every repository database. Template and host-script headers are unioned into one derived
 * table, each row tagged with its object type. That table is left-joined on the language key, so a
 * language yields one row per user, or one row with NULL usage columns when nothing uses it.
 */
#include "DaoLib/scripts/ScriptLanguageUsageJoin.h"

#include "DaoLib/core/TableStatements.h"

#include <stdexcept>

namespace Quorvelant::Dao
{
ScriptLanguageUsageJoin::ScriptLanguageUsageJoin(RepositoryContext context,
                                                 std::shared_ptr<Rdbms::IStatement> statement)
    : RepositoryTable(std::move(context), std::move(statement), "ScriptLanguageUsageJoin")
{
}

RowSet<ScriptLanguageUsageJoinRow> ScriptLanguageUsageJoin::GetAll()
{
    // The text takes the repository's table prefix and statement terminator.
    StatementText sql(GetTablePrefix(), GetStatementTerminator());
    // UNION drops duplicate usage rows; the literal 4 tags template rows and 3 host-script rows in
    // usage_obj_type.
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
    // Ordering by sl_key keeps each language's usage rows next to each other.
    return RunQuery<ScriptLanguageUsageJoinRow>(GetSharedStatement(), sql.Finish());
}
} // namespace Quorvelant::Dao
