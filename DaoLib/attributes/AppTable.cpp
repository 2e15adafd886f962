/*
 * Builds the qv_app statements that every repository database shares. These are reading a row by
 * key, overwriting the status and six counters, and the identity-key insert that the SQL Server
 * and DB2 subclasses call. Each method writes a StatementText, finishes it and runs it through the
 * statement that RepositoryTable holds. Queries go through GetSharedStatement and changes through
 * GetStatement. Insert is left pure virtual: each database subclass either passes its own
 * current-time expression to InsertWithIdentityKey or writes its own insert. All of them put the
 * five texts in through WriteTexts, so the value order always matches the column list.
 */
#include "DaoLib/attributes/AppTable.h"

#include "DaoLib/core/ChangeStatements.h"
#include "DaoLib/core/NewKeyInserts.h"
#include "DaoLib/core/TableStatements.h"

#include <stdexcept>

namespace Quorvelant::Dao
{
AppTable::AppTable(RepositoryContext context, std::shared_ptr<Rdbms::IStatement> statement)
    : RepositoryTable(std::move(context), std::move(statement), "AppTable")
{
}

// Selects every column that AppTableRow binds, for one key; the key is a number written straight
// into the text, and the result is a RowSet rather than a single row.
RowSet<AppTableRow> AppTable::GetByAppKey(std::int32_t appKey)
{
    StatementText sql = NewStatementText();
    sql << L"SELECT " << Columns{GetSelectColumnList<AppTableRow>()} << L"\n"
        << L"FROM " << Table{L"qv_app"} << L"\n"
        << L"WHERE ap_app_key = " << appKey;
    return RunQuery<AppTableRow>(GetSharedStatement(), sql.Finish());
}

// The counters are set, not added to, so the caller passes totals; ap_installed and ap_user_key
// are left as they are.
bool AppTable::UpdateStatusAndCountsByAppKey(std::int32_t appKey, const std::wstring& status, std::int32_t addCount,
                                             std::int32_t replaceCount, std::int32_t createCount,
                                             std::int32_t alterCount, std::int32_t compileCount,
                                             std::int32_t deleteCount)
{
    StatementText sql = NewStatementText();
    sql << L"UPDATE " << Table{L"qv_app"} << L" SET " << L"    ap_status = " << Literal{status} << L", "
        << L"    ap_add_count = " << addCount << L", " << L"    ap_replace_count = " << replaceCount << L", "
        << L"    ap_create_count = " << createCount << L", " << L"    ap_alter_count = " << alterCount << L", "
        << L"    ap_compile_count = " << compileCount << L", " << L"    ap_delete_count = " << deleteCount << L" "
        << L"WHERE ap_app_key = " << appKey;
    // The bool is RunChangeStatement's answer, which these tables read as whether a row was
    // changed, so an unknown appKey gives false rather than an error.
    return RunChangeStatement(GetStatement(), sql.Finish());
}

// InsertWithNewKey gets the table, the key column, the column list and a writer for the values;
// the writer must emit exactly six values in the list's order.
std::int32_t AppTable::InsertWithIdentityKey(DatabaseType repositoryType, const std::wstring& identifier,
                                             const std::wstring& version, const std::wstring& name,
                                             const std::wstring& description, const std::wstring& status,
                                             const wchar_t* now)
{
    return InsertWithNewKey(GetStatement(), repositoryType, GetTablePrefix(), GetStatementTerminator(),
                            {L"qv_app",
                             L"ap_app_key",
                             nullptr,
                             L"ap_identifier, ap_version, ap_name, ap_description, ap_status, ap_installed",
                             [&](StatementText& sql) {
                                 // The references the lambda captures live only for this call, so
                                 // InsertWithNewKey has to run the writer before it returns.
                                 WriteTexts(sql, identifier, version, name, description, status);
                                 // now goes in as raw text, not a Literal, so the database
                                 // evaluates it; for SQL Server that is GETDATE().
                                 sql << L", " << now;
                             },
                             {}});
}

// Writes the five literals comma-separated with no comma before or after, so each caller adds the
// separators around them.
void AppTable::WriteTexts(StatementText& sql, const std::wstring& identifier, const std::wstring& version,
                          const std::wstring& name, const std::wstring& description, const std::wstring& status)
{
    sql << Literal{identifier} << L", " << Literal{version} << L", " << Literal{name} << L", " << Literal{description}
        << L", " << Literal{status};
}
} // namespace Quorvelant::Dao
