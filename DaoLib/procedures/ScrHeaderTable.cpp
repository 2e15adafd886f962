/*
 * Builds qv_scr_header statements as SQL text with the values inlined: header inserts, copies into
 * qv_scr_header_v, lookups by key or by name without regard to case, and updates of type, language
 * and time. Timestamp expressions come from DialectLiterals and are chosen by the database type
 * each subclass reports, so the SQL text itself is shared. Lookups run on the shared statement and
 * writes on the table's own statement.
 */
#include "DaoLib/procedures/ScrHeaderTable.h"

#include "DaoLib/core/DialectLiterals.h"
#include "DaoLib/core/TableStatements.h"

namespace Quorvelant::Dao
{
ScrHeaderTable::ScrHeaderTable(RepositoryContext context, std::shared_ptr<Rdbms::IStatement> statement)
    : RepositoryTable(std::move(context), std::move(statement), "ScrHeaderTable")
{
}

// Returns RunChange's result. The script language is written only when present, and it is added to
// the column list and the value list together so the two stay aligned: 11 columns and 11 values
// without it, 12 and 12 with it. A new header gets user key 0, the database's current time as
// created, either the TimestampJustBefore expression or a NULL timestamp as updated depending on
// updated, and a NULL compiled time.
bool ScrHeaderTable::Insert(std::int32_t objKey, const std::wstring& name, const std::wstring& purpose,
                            const std::wstring& type, const std::wstring& author, const std::wstring& status,
                            bool updated, const std::optional<std::int32_t>& scriptLanguageKey, std::int32_t connectKey)
{
    const DatabaseType database = GetDatabaseType();
    StatementText sql = NewStatementText();
    sql << L"INSERT INTO " << Table{L"qv_scr_header"}
        << L" (sh_obj_key, sh_name, sh_purpose, sh_type, sh_user_key, sh_created, sh_updated, sh_compiled, "
           L"sh_author, sh_status, sh_connect_key"
        << (scriptLanguageKey ? L", sh_script_language_key" : L"") << L")\nVALUES (" << objKey << L", " << Literal{name}
        << L", " << Literal{purpose} << L", " << Literal{type} << L", 0, " << CurrentTimestamp(database) << L", "
        << (updated ? TimestampJustBefore(database) : NullTimestamp(database)) << L", " << NullTimestamp(database)
        << L", " << Literal{author} << L", " << Literal{status} << L", " << connectKey;
    if (scriptLanguageKey)
        sql << L", " << *scriptLanguageKey;
    sql << L")";
    return RunChange(sql.Finish());
}

void ScrHeaderTable::CopyToVersion(std::int32_t versionNo, std::int32_t objKey)
{
    const Columns columns{GetSelectColumnList<ScrHeaderTableRow>()};
    StatementText sql = NewStatementText();
    // Uses the same INSERT ... SELECT pattern as the line tables: one column list on both sides,
    // prefixed by sh_version_no.
    sql << L"INSERT INTO " << Table{L"qv_scr_header_v"} << L" (sh_version_no, " << columns << L") SELECT " << versionNo
        << L", " << columns << L" FROM " << Table{L"qv_scr_header"} << L" WHERE sh_obj_key = " << objKey;
    RunStatement(GetStatement(), sql.Finish());
}

RowSet<ScrHeaderTableRow> ScrHeaderTable::GetByObjKey(std::int32_t objKey)
{
    StatementText sql = NewStatementText();
    sql << L"SELECT " << Columns{GetSelectColumnList<ScrHeaderTableRow>()} << L"\nFROM " << Table{L"qv_scr_header"}
        << L"\nWHERE sh_obj_key = " << objKey;
    return RunQuery<ScrHeaderTableRow>(GetSharedStatement(), sql.Finish());
}

RowSet<ScrHeaderTableRow> ScrHeaderTable::GetAllOrderedByName()
{
    StatementText sql = NewStatementText();
    // UPPER makes the sort ignore case.
    sql << L"SELECT " << Columns{GetSelectColumnList<ScrHeaderTableRow>()} << L"\nFROM " << Table{L"qv_scr_header"}
        << L"\nORDER BY UPPER(sh_name)";
    return RunQuery<ScrHeaderTableRow>(GetSharedStatement(), sql.Finish());
}

std::optional<ScrHeaderTableRow> ScrHeaderTable::GetByName(const std::wstring& name)
{
    StatementText sql = NewStatementText();
    sql << L"SELECT " << Columns{GetSelectColumnList<ScrHeaderTableRow>()} << L"\nFROM " << Table{L"qv_scr_header"}
        << L"\nWHERE UPPER(sh_name) = UPPER(" << Literal{name} << L")";
    return RunSingleRowQuery<ScrHeaderTableRow>(GetSharedStatement(), sql.Finish());
}

void ScrHeaderTable::SetTypeAndScriptLanguageByObjKey(std::int32_t objKey, const std::wstring& type,
                                                      const std::optional<std::int32_t>& scriptLanguageKey)
{
    StatementText sql = NewStatementText();
    sql << L"UPDATE " << Table{L"qv_scr_header"} << L" SET sh_type = " << Literal{type}
        << L", sh_script_language_key = ";
    // Unlike Insert, an absent key is written as NULL here, which clears any stored language.
    if (scriptLanguageKey)
        sql << *scriptLanguageKey;
    else
        sql << L"NULL";
    sql << L" WHERE sh_obj_key = " << objKey;
    RunStatement(GetStatement(), sql.Finish());
}

void ScrHeaderTable::SetUpdatedNowByObjKey(std::int32_t objKey)
{
    StatementText sql = NewStatementText();
    // Takes the database's clock, not the client's.
    sql << L"UPDATE " << Table{L"qv_scr_header"} << L" SET sh_updated = " << CurrentTimestamp(GetDatabaseType())
        << L" WHERE sh_obj_key = " << objKey;
    RunStatement(GetStatement(), sql.Finish());
}

void ScrHeaderTable::DeleteByObjKey(std::int32_t objKey)
{
    StatementText sql = NewStatementText();
    // Returns no result, unlike DeleteByObjKey on the line tables.
    sql << L"DELETE FROM " << Table{L"qv_scr_header"} << L" WHERE sh_obj_key = " << objKey;
    RunStatement(GetStatement(), sql.Finish());
}
} // namespace Quorvelant::Dao
