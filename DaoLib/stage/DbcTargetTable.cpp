/*
 * Builds the portable SQL for qv_dbc_target and runs it. Reads go through the shared statement and
 * return typed rows; inserts, updates and deletes go through the table's own statement.
 * ForEachSetColumn alone decides which optional columns take part and in what order, so an
 * insert's column list, its values and an update's SET list always line up. Each database
 * variant's Insert only names its database and calls InsertReadingNewKey.
 */
#include "DaoLib/stage/DbcTargetTable.h"

#include "DaoLib/core/NewKeyInserts.h"
#include "DaoLib/core/TableStatements.h"

#include <stdexcept>

namespace Quorvelant::Dao
{
namespace
{
// Calls write(column name, value) for each member that holds a value, in column order.
template <typename Write>
void ForEachSetColumn(const IDbcTargetTable::OptionalColumns& columns, Write write)
{
    // An empty optional is skipped, so an unset member adds neither a column name nor a value.
    const auto visit = [&](const wchar_t* column, const std::optional<std::wstring>& value) {
        if (value)
            write(column, *value);
    };
    // Both passes of an insert call this function, so changing the order here moves names and
    // values together.
    visit(L"dt_database", columns.dt_database);
    visit(L"dt_schema", columns.dt_schema);
    visit(L"dt_work_url", columns.dt_work_url);
    visit(L"dt_work_dir", columns.dt_work_dir);
    visit(L"dt_tgt_attributes", columns.dt_tgt_attributes);
}
} // namespace

DbcTargetTable::DbcTargetTable(RepositoryContext context, std::shared_ptr<Rdbms::IStatement> statement)
    : RepositoryTable(std::move(context), std::move(statement), "DbcTargetTable")
{
}

std::int32_t DbcTargetTable::InsertReadingNewKey(DatabaseType repositoryType, std::int32_t connectKey,
                                                 const std::wstring& name, const OptionalColumns& columns)
{
    // Example: with only dt_schema and dt_work_dir set, the list is dt_connect_key, dt_name,
    // dt_schema, dt_work_dir, each added column on its own indented line. The values writer below
    // then gives connectKey, the name, and the two set values in that order.
    std::wstring names = L"dt_connect_key, dt_name";
    ForEachSetColumn(columns,
                     [&](const wchar_t* column, const std::wstring&) { names += std::wstring(L", \n    ") + column; });
    // The table, its key column, its sequence name and the column list are passed with two text
    // writers, and the repository type decides how InsertWithNewKey uses them.
    return InsertWithNewKey(GetStatement(), repositoryType, GetTablePrefix(), GetStatementTerminator(),
                            {L"qv_dbc_target", L"dt_target_key", L"qv_dbc_target_seq", names.c_str(),
                             [&](StatementText& sql) {
                                 sql << connectKey << L", " << Literal{name};
                                 ForEachSetColumn(columns, [&](const wchar_t*, const std::wstring& value) {
                                     sql << L", \n    " << Literal{value};
                                 });
                             },
                             [&](StatementText& sql) {
                                 // Finds the key by connection and name without regard to case.
                                 // The inner join with qv_dbc_connect yields nothing when no
                                 // connection has that key.
                                 sql << L"SELECT dt_target_key\nFROM " << Table{L"qv_dbc_connect"} << L"\nINNER JOIN "
                                     << Table{L"qv_dbc_target"}
                                     << L" ON dt_connect_key = dc_obj_key\nAND UPPER(dt_name) = UPPER(" << Literal{name}
                                     << L")\nWHERE dc_obj_key = " << connectKey;
                             }});
}

RowSet<DbcTargetTableRow> DbcTargetTable::GetByConnectKeyAndName(std::int32_t connectKey, const std::wstring& name)
{
    StatementText sql = NewStatementText();
    // Only the name is compared in upper case; the connection key must match exactly.
    sql << L"SELECT " << Columns{GetSelectColumnList<DbcTargetTableRow>()} << L"\nFROM " << Table{L"qv_dbc_target"}
        << L"\nWHERE dt_connect_key = " << connectKey << L" AND UPPER(dt_name) = UPPER(" << Literal{name} << L")";
    return RunQuery<DbcTargetTableRow>(GetSharedStatement(), sql.Finish());
}

RowSet<DbcTargetTableRow> DbcTargetTable::GetByTargetKey(std::int32_t targetKey)
{
    StatementText sql = NewStatementText();
    sql << L"SELECT " << Columns{GetSelectColumnList<DbcTargetTableRow>()} << L"\nFROM " << Table{L"qv_dbc_target"}
        << L"\nWHERE dt_target_key = " << targetKey;
    return RunQuery<DbcTargetTableRow>(GetSharedStatement(), sql.Finish());
}

RowSet<DbcTargetTableRow> DbcTargetTable::GetByConnectKey(std::int32_t connectKey)
{
    StatementText sql = NewStatementText();
    sql << L"SELECT " << Columns{GetSelectColumnList<DbcTargetTableRow>()} << L"\nFROM " << Table{L"qv_dbc_target"}
        << L"\nWHERE dt_connect_key = " << connectKey;
    return RunQuery<DbcTargetTableRow>(GetSharedStatement(), sql.Finish());
}

void DbcTargetTable::DeleteByConnectKey(std::int32_t connectKey)
{
    StatementText sql = NewStatementText();
    sql << L"DELETE FROM " << Table{L"qv_dbc_target"} << L" WHERE dt_connect_key = " << connectKey;
    RunStatement(GetStatement(), sql.Finish());
}

void DbcTargetTable::DeleteByConnectKeyAndName(std::int32_t connectKey, const std::wstring& name)
{
    StatementText sql = NewStatementText();
    sql << L"DELETE FROM " << Table{L"qv_dbc_target"} << L" WHERE dt_connect_key = " << connectKey
        << L"\nAND UPPER(dt_name) = UPPER(" << Literal{name} << L")";
    RunStatement(GetStatement(), sql.Finish());
}

void DbcTargetTable::UpdateByTargetKey(std::int32_t targetKey, const OptionalColumns& columns)
{
    StatementText sql = NewStatementText();
    sql << L"UPDATE " << Table{L"qv_dbc_target"} << L" SET";
    bool any = false;
    // The first set column follows SET on a new line without a comma, and each later one is
    // preceded by a comma.
    ForEachSetColumn(columns, [&](const wchar_t* column, const std::wstring& value) {
        sql << (any ? L", \n    " : L"\n    ") << column << L" = " << Literal{value};
        any = true;
    });
    // With no set column the text would end at SET, so nothing runs; an all-empty OptionalColumns
    // leaves the row untouched.
    if (!any)
        return;
    sql << L"\nWHERE dt_target_key = " << targetKey;
    RunStatement(GetStatement(), sql.Finish());
}

void DbcTargetTable::RenameByConnectKeyAndName(std::int32_t connectKey, const std::wstring& name,
                                               const std::wstring& newName)
{
    StatementText sql = NewStatementText();
    // Only rows whose current name matches without regard to case are renamed, and the new name is
    // written exactly as given.
    sql << L"UPDATE " << Table{L"qv_dbc_target"} << L" SET dt_name = " << Literal{newName}
        << L" WHERE dt_connect_key = " << connectKey << L" AND UPPER(dt_name) = UPPER(" << Literal{name} << L")";
    RunStatement(GetStatement(), sql.Finish());
}
} // namespace Quorvelant::Dao
