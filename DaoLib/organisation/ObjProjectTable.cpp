/*
 * Builds and runs the qv_obj_project statements shared by every database variant; text values go
 * through Literal and key lists through KeyList. Queries run on the shared statement and return
 * row sets, while the insert, update and delete run on GetStatement. The insert needs the variant
 * to pass its current-time expression, and only the activity update uses GetDatabaseType, to run
 * its two updates in one transaction.
 */
#include "DaoLib/organisation/ObjProjectTable.h"

#include "DaoLib/core/TableStatements.h"

#include <algorithm>
#include <stdexcept>

namespace Quorvelant::Dao
{
ObjProjectTable::ObjProjectTable(RepositoryContext context, std::shared_ptr<Rdbms::IStatement> statement)
    : RepositoryTable(std::move(context), std::move(statement), "ObjProjectTable")
{
}

void ObjProjectTable::InsertAt(std::int32_t projectKey, const std::wstring& description, bool active,
                               const wchar_t* now)
{
    StatementText sql = NewStatementText();
    // now is written into the SQL as given, unquoted, so it must be a SQL expression; op_active
    // gets 'Y' or 'N'.
    sql << L"INSERT INTO " << Table{L"qv_obj_project"}
        << L" (op_project_key, op_description, op_active, op_create_date) VALUES (" << projectKey << L", "
        << Literal{description} << (active ? L", 'Y', " : L", 'N', ") << now << L")";
    RunStatement(GetStatement(), sql.Finish());
}

RowSet<ObjProjectTableRow> ObjProjectTable::GetAll(std::optional<int> sortDirection)
{
    StatementText sql = NewStatementText();
    sql << L"SELECT " << Columns{GetSelectColumnList<ObjProjectTableRow>()} << L"\nFROM " << Table{L"qv_obj_project"}
        << L"\n";
    // No direction sorts by description; 0 sorts keys ascending and any other value descending, so
    // 1 and -1 both give DESC.
    if (!sortDirection)
        sql << L"ORDER BY op_description";
    else
        sql << (*sortDirection == 0 ? L"ORDER BY op_project_key ASC" : L"ORDER BY op_project_key DESC");
    return RunQuery<ObjProjectTableRow>(GetSharedStatement(), sql.Finish());
}

RowSet<ObjProjectTableRow> ObjProjectTable::GetByDescription(const std::wstring& description)
{
    StatementText sql = NewStatementText();
    sql << L"SELECT " << Columns{GetSelectColumnList<ObjProjectTableRow>()} << L"\nFROM " << Table{L"qv_obj_project"}
        << L"\nWHERE op_description = " << Literal{description};
    return RunQuery<ObjProjectTableRow>(GetSharedStatement(), sql.Finish());
}

// NOT EXISTS rather than NOT IN: a NULL project key in the map would make NOT IN find nothing at all.
void ObjProjectTable::WriteActiveUngrouped(StatementText& sql) const
{
    sql << L"SELECT " << Columns{GetSelectColumnList<ObjProjectTableRow>()} << L"\nFROM " << Table{L"qv_obj_project"}
        << L"\nWHERE NOT EXISTS ( SELECT 1 FROM " << Table{L"qv_pro_gro_map"}
        << L" WHERE pgm_project_key = op_project_key ) AND op_active = 'Y' AND ";
}

RowSet<ObjProjectTableRow> ObjProjectTable::GetActiveUngroupedByDescription(const std::wstring& description)
{
    StatementText sql = NewStatementText();
    WriteActiveUngrouped(sql);
    // Both sides are trimmed and upper-cased, so the argument ' alpha ' matches a stored 'Alpha'.
    sql << L"LTRIM(RTRIM(UPPER(op_description))) = LTRIM(RTRIM(UPPER(" << Literal{description} << L")))";
    return RunQuery<ObjProjectTableRow>(GetSharedStatement(), sql.Finish());
}

void ObjProjectTable::SetActiveByProjectKeys(const std::vector<ObjProjectTableRow>& rows)
{
    std::vector<std::int32_t> active;
    std::vector<std::int32_t> inactive;
    for (const ObjProjectTableRow& row : rows)
        (row.IsActive() ? active : inactive).push_back(row.op_project_key.GetValue());
    std::vector<std::wstring> texts;
    for (const auto& [keys, flag] :
         {std::pair{&active, L"SET op_active = 'Y'\n"}, std::pair{&inactive, L"SET op_active = 'N'\n"}})
    {
        // Skipping an empty list avoids writing an IN() with no keys.
        if (keys->empty())
            continue;
        StatementText sql = NewStatementText();
        sql << L"UPDATE " << Table{L"qv_obj_project"} << L"\n" << flag << L"WHERE op_project_key IN(";
        sql << KeyList{*keys};
        sql << L")";
        texts.push_back(sql.Finish());
    }
    // One non-empty list runs alone; two run in one transaction so neither update applies without
    // the other; empty input runs nothing.
    if (texts.size() == 1)
        RunStatement(GetStatement(), texts.front());
    else if (texts.size() == 2)
        RunInOneTransaction(GetStatement(), GetDatabaseType(), GetStatementTerminator(), texts);
}

void ObjProjectTable::DeleteByProjectKeys(const std::vector<ObjProjectTableRow>& rows)
{
    std::vector<std::int32_t> keys;
    for (const ObjProjectTableRow& row : rows)
        keys.push_back(row.op_project_key.GetValue());
    std::vector<std::int32_t> unique;
    for (std::size_t i = 0; i < keys.size(); ++i)
        if (std::find(keys.begin() + static_cast<std::ptrdiff_t>(i) + 1, keys.end(), keys[i]) == keys.end())
            unique.push_back(keys[i]);
    // Empty input returns without touching the database.
    if (unique.empty())
        return;
    StatementText sql = NewStatementText();
    sql << L"DELETE FROM " << Table{L"qv_obj_project"} << L"\nWHERE op_project_key IN(";
    sql << KeyList{unique};
    sql << L")";
    RunStatement(GetStatement(), sql.Finish());
}
} // namespace Quorvelant::Dao
