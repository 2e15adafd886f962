/*
 * Reads, inserts, updates and deletes the script languages of qv_script_language by building SQL
 * text for each call. Single-row reads return an empty optional when no row matches. Every write
 * path checks the file extension with CheckScriptFileExtension before its text is written. A
 * delete first clears the script and template headers that point at the language, all in one
 * transaction. Inserts leave sl_key out and let the database assign it.
 */
#include "DaoLib/scripts/ScriptLanguageTable.h"

#include "DaoLib/core/TableStatements.h"

#include <stdexcept>

namespace Quorvelant::Dao
{
ScriptLanguageTable::ScriptLanguageTable(RepositoryContext context, std::shared_ptr<Rdbms::IStatement> statement)
    : RepositoryTable(std::move(context), std::move(statement), "ScriptLanguageTable")
{
}

RowSet<ScriptLanguageTableRow> ScriptLanguageTable::GetAll()
{
    StatementText sql = NewStatementText();
    sql << L"SELECT " << Columns{GetSelectColumnList<ScriptLanguageTableRow>()} << L"\n"
        << L"  FROM " << Table{L"qv_script_language"} << L"\n"
        << L"ORDER BY sl_name\n";
    // ORDER BY sl_name gives callers the languages sorted by name.
    return RunQuery<ScriptLanguageTableRow>(GetSharedStatement(), sql.Finish());
}

std::optional<ScriptLanguageTableRow> ScriptLanguageTable::GetByKey(std::int32_t key)
{
    StatementText sql = NewStatementText();
    sql << L"SELECT " << Columns{GetSelectColumnList<ScriptLanguageTableRow>()} << L"\n"
        << L"  FROM " << Table{L"qv_script_language"} << L"\n"
        << L" WHERE sl_key = " << key << L"\n";
    // RunSingleRowQuery turns the result into an optional, so an unknown key gives an empty one.
    return RunSingleRowQuery<ScriptLanguageTableRow>(GetSharedStatement(), sql.Finish());
}

std::optional<ScriptLanguageTableRow> ScriptLanguageTable::GetByName(const std::wstring& name)
{
    StatementText sql = NewStatementText();
    sql << L"SELECT " << Columns{GetSelectColumnList<ScriptLanguageTableRow>()} << L"\n"
        << L"  FROM " << Table{L"qv_script_language"} << L"\n"
        << L" WHERE UPPER(sl_name) = UPPER(" << Literal{name} << L")\n";
    // Matches ignoring letter case on both sides.
    return RunSingleRowQuery<ScriptLanguageTableRow>(GetSharedStatement(), sql.Finish());
}

void ScriptLanguageTable::UpdateByKey(std::int32_t key, const std::wstring& name, const std::wstring& description,
                                      const std::wstring& fileExtension, const std::wstring& command)
{
    // The extension is checked before any SQL is built, so a rejected extension leaves the row
    // untouched.
    CheckScriptFileExtension(fileExtension);
    StatementText sql = NewStatementText();
    sql << L"UPDATE " << Table{L"qv_script_language"} << L"\n"
        << L"   SET sl_name = " << Literal{name} << L",\n"
        << L"       sl_description = " << Literal{description} << L",\n"
        << L"       sl_file_extension = " << Literal{fileExtension} << L",\n"
        << L"       sl_command = " << Literal{command} << L"\n"
        << L" WHERE sl_key = " << key;
    // Run with RunStatement, so the caller learns nothing of how many rows changed; an unknown key
    // updates nothing.
    RunStatement(GetStatement(), sql.Finish());
}

// The headers are cleared before the language goes, and all in one transaction, so that no header is left
// pointing at a deleted language, nor a language deleted with its users still set.
void ScriptLanguageTable::DeleteByKey(std::int32_t key)
{
    StatementText clearScripts = NewStatementText();
    clearScripts << L"UPDATE " << Table{L"qv_scr_header"} << L"\n"
                 << L"   SET sh_script_language_key = NULL\n"
                 << L" WHERE sh_script_language_key = " << key;
    StatementText clearTemplates = NewStatementText();
    clearTemplates << L"UPDATE " << Table{L"qv_tem_header"} << L"\n"
                   << L"   SET th_script_language_key = NULL\n"
                   << L" WHERE th_script_language_key = " << key;
    StatementText deleteLanguage = NewStatementText();
    deleteLanguage << L"DELETE FROM " << Table{L"qv_script_language"} << L"\n" << L" WHERE sl_key = " << key;
    // The order is fixed: both header updates run before the delete of the language row.
    RunInOneTransaction(GetStatement(), GetDatabaseType(), GetStatementTerminator(),
                        {clearScripts.Finish(), clearTemplates.Finish(), deleteLanguage.Finish()});
}

// Lists only four columns, so the database fills sl_key; the new key is not read back.
void ScriptLanguageTable::InsertWithIdentityKey(const std::wstring& name, const std::wstring& description,
                                                const std::wstring& fileExtension, const std::wstring& command)
{
    StatementText sql = NewStatementText();
    sql << L"INSERT INTO " << Table{L"qv_script_language"} << L"\n"
        << L"(sl_name, sl_description, sl_file_extension, sl_command)\n"
        << L"VALUES (\n";
    // WriteValues runs the extension check, so this insert is rejected before its statement runs.
    WriteValues(sql, name, description, fileExtension, command);
    sql << L"\n)";
    RunStatement(GetStatement(), sql.Finish());
}

void ScriptLanguageTable::WriteValues(StatementText& sql, const std::wstring& name, const std::wstring& description,
                                      const std::wstring& fileExtension, const std::wstring& command)
{
    // Checked here too, so every insert through WriteValues validates the extension before any
    // literal is written.
    CheckScriptFileExtension(fileExtension);
    // The four literals follow the column list's order: name, description, file extension,
    // command.
    sql << Literal{name} << L",\n"
        << Literal{description} << L",\n"
        << Literal{fileExtension} << L",\n"
        << Literal{command};
}
} // namespace Quorvelant::Dao
