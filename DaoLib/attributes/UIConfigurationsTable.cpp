/*
 * Builds and runs the SQL for qv_ui_config: a full listing, look-ups by name, inserts, and changes
 * by name or by key. Every name comparison goes through UPPER on both sides, so names are matched
 * without regard to case. Queries read through the shared statement; changes run on GetStatement
 * and report through RunChangeStatement whether a row changed. Insert and WriteValues also serve
 * the Oracle variant, which adds only the key.
 */
#include "DaoLib/attributes/UIConfigurationsTable.h"

#include "DaoLib/core/ChangeStatements.h"
#include "DaoLib/core/TableStatements.h"
#include "platform/TextConversion.h"

#include <stdexcept>

namespace Quorvelant::Dao
{
UIConfigurationsTable::UIConfigurationsTable(RepositoryContext context, std::shared_ptr<Rdbms::IStatement> statement)
    : RepositoryTable(std::move(context), std::move(statement), "UIConfigurationsTable")
{
}

// All configurations ordered by key, without their JSON documents.
RowSet<UIConfigurationsTableRow> UIConfigurationsTable::GetAll()
{
    StatementText sql = NewStatementText();
    sql << L"SELECT " << Columns{GetSelectColumnList<UIConfigurationsTableRow>()} << L"\n"
        << L" FROM " << Table{L"qv_ui_config"} << L"\n"
        << L"ORDER BY uc_key\n";
    return RunQuery<UIConfigurationsTableRow>(GetSharedStatement(), sql.Finish());
}

// The same look-up as GetByName, but the row type adds uc_config_json to the columns selected.
std::optional<UIConfigurationsJsonTableRow> UIConfigurationsTable::GetByNameWithJson(const std::wstring& name)
{
    return GetRowByName<UIConfigurationsJsonTableRow>(name);
}

std::optional<UIConfigurationsTableRow> UIConfigurationsTable::GetByName(const std::wstring& name)
{
    return GetRowByName<UIConfigurationsTableRow>(name);
}

// Matched as the look-ups match, so that the row GetByName finds is the row that changes.
bool UIConfigurationsTable::UpdateByName(const std::wstring& name, const std::wstring& type,
                                         const std::wstring& description, const std::wstring& configJson)
{
    StatementText sql = NewStatementText();
    // uc_name is set to the name as given, so the stored case follows the caller: a row stored as
    // "Main" and updated as "MAIN" is matched, then stored as "MAIN".
    sql << L"UPDATE " << Table{L"qv_ui_config"} << L"\n"
        << L"   SET uc_name = " << Literal{name} << L",\n"
        << L"       uc_description = " << Literal{description} << L",\n"
        << L"       uc_config_json  = " << Literal{configJson} << L",\n"
        << L"       uc_type = " << Literal{type} << L"\n"
        << L" WHERE UPPER(uc_name) = UPPER(" << Literal{name} << L")";
    return RunChangeStatement(GetStatement(), sql.Finish());
}

void UIConfigurationsTable::Insert(const std::wstring& name, const std::wstring& type, const std::wstring& description)
{
    StatementText sql = NewStatementText();
    // uc_key is left for the database to assign and uc_config_json is not written; of these
    // methods only UpdateByName writes the document.
    sql << L"INSERT INTO " << Table{L"qv_ui_config"} << L"\n"
        << L"(uc_name, uc_type, uc_description)\n"
        << L"VALUES (\n";
    WriteValues(sql, name, type, description);
    sql << L"\n)";
    RunStatement(GetStatement(), sql.Finish());
}

// The rename runs only while no other row has the name, in the same statement, so that two configurations
// never end up under one name.
bool UIConfigurationsTable::UpdateByKey(std::int32_t key, const std::wstring& name, const std::wstring& type,
                                        const std::wstring& description)
{
    StatementText sql = NewStatementText();
    // The uc_key <> key test lets a row keep its own name or change only its case: key 7 named
    // "Main" renamed to "MAIN" passes, since the only row matching MAIN is key 7 itself.
    sql << L"UPDATE " << Table{L"qv_ui_config"} << L"\n"
        << L"   SET uc_name = " << Literal{name} << L",\n"
        << L"       uc_description = " << Literal{description} << L",\n"
        << L"       uc_type = " << Literal{type} << L"\n"
        << L" WHERE uc_key = " << key << L"\n"
        << L"   AND NOT EXISTS (SELECT 1 FROM " << Table{L"qv_ui_config"} << L" WHERE UPPER(uc_name) = UPPER("
        << Literal{name} << L") AND uc_key <> " << key << L")";
    if (RunChangeStatement(GetStatement(), sql.Finish()))
        return true;
    // Nothing changed: either no row has the key, or another row has the name.
    StatementText exists = NewStatementText();
    exists << L"SELECT COUNT(*) FROM " << Table{L"qv_ui_config"} << L" WHERE uc_key = " << key;
    // A row with the key exists yet did not change, so the name belongs to another row; no row
    // with the key gives false instead.
    if (ReadNumber(GetStatement(), exists.Finish()) > 0)
        throw std::runtime_error("UI configuration " + std::to_string(key) + " cannot be renamed to ["
                                 + Platform::WideToUtf8(name) + "]: a configuration of that name exists");
    return false;
}

bool UIConfigurationsTable::DeleteByKey(std::int32_t key)
{
    StatementText sql = NewStatementText();
    sql << L"DELETE FROM " << Table{L"qv_ui_config"} << L"\n" << L" WHERE uc_key = " << key;
    return RunChangeStatement(GetStatement(), sql.Finish());
}

// The order must match the column lists of both inserts: name, type, description.
void UIConfigurationsTable::WriteValues(StatementText& sql, const std::wstring& name, const std::wstring& type,
                                        const std::wstring& description)
{
    sql << Literal{name} << L",\n" << Literal{type} << L",\n" << Literal{description};
}

// Selects the columns of Row, so one text serves both row types; no value when no name matches in
// any case.
template <typename Row>
std::optional<Row> UIConfigurationsTable::GetRowByName(const std::wstring& name)
{
    StatementText sql = NewStatementText();
    sql << L"SELECT " << Columns{GetSelectColumnList<Row>()} << L"\n"
        << L" FROM " << Table{L"qv_ui_config"} << L"\n"
        << L"WHERE UPPER(uc_name) = UPPER(" << Literal{name} << L")\n";
    return RunSingleRowQuery<Row>(GetSharedStatement(), sql.Finish());
}
} // namespace Quorvelant::Dao
