/*
 * Builds and runs the SQL for qv_stage_tab, the stage tables. A fixed list of 49 columns, the
 * object key included, drives the insert's column and value lists and the SET list of every
 * update. Three WriteValue overloads render numbers bare, texts as literals and optional
 * timestamps as quoted text or NULL. The four updates share WriteUpdate, which leaves out the
 * object key and the column searched by. The caller supplies the object key, so no key is read
 * back after an insert.
 */
#include "DaoLib/stage/StageTabTable.h"

#include "DaoLib/core/ChangeStatements.h"
#include "DaoLib/core/SqlLiterals.h"
#include "DaoLib/core/TableStatements.h"

#include <stdexcept>
#include <string_view>

namespace Quorvelant::Dao
{
namespace
{
// Calls write(column name, value) for each of the 49 columns in column order.
template <typename Write>
void ForEachColumn(const IStageTabTable::Values& values, Write write)
{
    // st_obj_key comes first and is written on insert, so the caller chooses the key; WriteUpdate
    // skips it by this exact name, so the two strings must stay the same or updates would
    // overwrite the key.
    write(L"st_obj_key", values.st_obj_key);
    write(L"st_table_name", values.st_table_name);
    write(L"st_short_name", values.st_short_name);
    write(L"st_schema", values.st_schema);
    write(L"st_description", values.st_description);
    write(L"st_active", values.st_active);
    write(L"st_type_ind", values.st_type_ind);
    write(L"st_created", values.st_created);
    write(L"st_updated", values.st_updated);
    write(L"st_tablespace", values.st_tablespace);
    write(L"st_initial_kb", values.st_initial_kb);
    write(L"st_next_kb", values.st_next_kb);
    write(L"st_min_extents", values.st_min_extents);
    write(L"st_max_extents", values.st_max_extents);
    write(L"st_pct_increase", values.st_pct_increase);
    write(L"st_build_key", values.st_build_key);
    write(L"st_update_key", values.st_update_key);
    write(L"st_author", values.st_author);
    write(L"st_dbcreated_dt", values.st_dbcreated_dt);
    write(L"st_dbmodified_dt", values.st_dbmodified_dt);
    write(L"st_post_fix", values.st_post_fix);
    write(L"st_gen_spec", values.st_gen_spec);
    write(L"st_where", values.st_where);
    write(L"st_doc_1", values.st_doc_1);
    write(L"st_doc_2", values.st_doc_2);
    write(L"st_doc_3", values.st_doc_3);
    write(L"st_doc_4", values.st_doc_4);
    write(L"st_doc_5", values.st_doc_5);
    write(L"st_doc_6", values.st_doc_6);
    write(L"st_doc_7", values.st_doc_7);
    write(L"st_doc_8", values.st_doc_8);
    write(L"st_attributes", values.st_attributes);
    write(L"st_pct_free", values.st_pct_free);
    write(L"st_buffer_pool_ind", values.st_buffer_pool_ind);
    write(L"st_doc_9", values.st_doc_9);
    write(L"st_doc_10", values.st_doc_10);
    write(L"st_doc_11", values.st_doc_11);
    write(L"st_doc_12", values.st_doc_12);
    write(L"st_doc_13", values.st_doc_13);
    write(L"st_doc_14", values.st_doc_14);
    write(L"st_doc_15", values.st_doc_15);
    write(L"st_doc_16", values.st_doc_16);
    write(L"st_primary_index_unique", values.st_primary_index_unique);
    write(L"st_comments", values.st_comments);
    write(L"st_multiset_ind", values.st_multiset_ind);
    write(L"st_fallback_ind", values.st_fallback_ind);
    write(L"st_data_block_size", values.st_data_block_size);
    write(L"st_tablespace2", values.st_tablespace2);
    write(L"st_indexspace", values.st_indexspace);
}
} // namespace

StageTabTable::StageTabTable(RepositoryContext context, std::shared_ptr<Rdbms::IStatement> statement)
    : RepositoryTable(std::move(context), std::move(statement), "StageTabTable")
{
}

// The formatted timestamp is wrapped in single quotes so it goes into the SQL as a quoted string.
std::wstring StageTabTable::TimestampLiteral(const TIMESTAMP_STRUCT& timestamp) const
{
    return L"'" + FormatTimestampLiteral(timestamp, 7) + L"'";
}

void StageTabTable::WriteValue(StatementText& sql, std::int32_t value) const
{
    sql << value;
}

void StageTabTable::WriteValue(StatementText& sql, const std::wstring& value) const
{
    sql << Literal{value};
}

// A missing timestamp writes NULL, so an absent value clears the column rather than leaving it as
// it was.
void StageTabTable::WriteValue(StatementText& sql, const std::optional<TIMESTAMP_STRUCT>& value) const
{
    if (value)
        sql << TimestampLiteral(*value).c_str();
    else
        sql << L"NULL";
}

// The caller's build and update keys are written like every other value.
bool StageTabTable::Insert(const Values& values)
{
    StatementText sql = NewStatementText();
    sql << L"INSERT INTO " << Table{L"qv_stage_tab"} << L" (";
    bool first = true;
    // The column pass and the value pass walk the same list in the same order, so the nth name
    // pairs with the nth value; the first flag only drops the comma before the first entry.
    ForEachColumn(values, [&](const wchar_t* column, const auto&) {
        sql << (first ? L"" : L", ") << column;
        first = false;
    });
    sql << L") VALUES (";
    first = true;
    ForEachColumn(values, [&](const wchar_t*, const auto& value) {
        sql << (first ? L"" : L", ");
        WriteValue(sql, value);
        first = false;
    });
    sql << L")";
    // Any result other than NoData counts as written.
    return RunStatement(GetStatement(), sql.Finish()) != Rdbms::StatementResult::NoData;
}

// Reads run on the shared statement, while inserts, updates and deletes run on GetStatement().
RowSet<StageTabTableRow> StageTabTable::Select(StatementText& sql)
{
    return RunQuery<StageTabTableRow>(GetSharedStatement(), sql.Finish());
}

RowSet<StageTabTableRow> StageTabTable::GetByObjKey(std::int32_t objKey)
{
    StatementText sql = NewStatementText();
    sql << L"SELECT " << Columns{GetSelectColumnList<StageTabTableRow>()} << L"\nFROM " << Table{L"qv_stage_tab"}
        << L"\nWHERE st_obj_key = " << objKey;
    return Select(sql);
}

// Names compare ignoring case, so several rows can come back if several tables share the name in
// any letter case.
RowSet<StageTabTableRow> StageTabTable::GetByTableName(const std::wstring& tableName)
{
    StatementText sql = NewStatementText();
    sql << L"SELECT " << Columns{GetSelectColumnList<StageTabTableRow>()} << L"\nFROM " << Table{L"qv_stage_tab"}
        << L"\nWHERE UPPER(st_table_name) = UPPER(" << Literal{tableName} << L")";
    return Select(sql);
}

RowSet<StageTabTableRow> StageTabTable::GetByShortName(const std::wstring& shortName)
{
    StatementText sql = NewStatementText();
    sql << L"SELECT " << Columns{GetSelectColumnList<StageTabTableRow>()} << L"\nFROM " << Table{L"qv_stage_tab"}
        << L"\nWHERE UPPER(st_short_name) = UPPER(" << Literal{shortName} << L")";
    return Select(sql);
}

// Build and update keys are matched exactly and need not be unique, so these reads can return
// several tables.
RowSet<StageTabTableRow> StageTabTable::GetByBuildKey(std::int32_t buildKey)
{
    StatementText sql = NewStatementText();
    sql << L"SELECT " << Columns{GetSelectColumnList<StageTabTableRow>()} << L"\nFROM " << Table{L"qv_stage_tab"}
        << L"\nWHERE st_build_key = " << buildKey;
    return Select(sql);
}

RowSet<StageTabTableRow> StageTabTable::GetByUpdateKey(std::int32_t updateKey)
{
    StatementText sql = NewStatementText();
    sql << L"SELECT " << Columns{GetSelectColumnList<StageTabTableRow>()} << L"\nFROM " << Table{L"qv_stage_tab"}
        << L"\nWHERE st_update_key = " << updateKey;
    return Select(sql);
}

RowSet<StageTabTableRow> StageTabTable::GetByTypeInd(const std::wstring& typeInd)
{
    StatementText sql = NewStatementText();
    sql << L"SELECT " << Columns{GetSelectColumnList<StageTabTableRow>()} << L"\nFROM " << Table{L"qv_stage_tab"}
        << L"\nWHERE UPPER(st_type_ind) = UPPER(" << Literal{typeInd} << L")";
    return Select(sql);
}

// Writes UPDATE and SET with every column except st_obj_key and searchColumn: with searchColumn
// st_obj_key only one is skipped, giving 48 assignments, while st_table_name gives 47. The
// trailing space lets the caller append its WHERE clause directly.
void StageTabTable::WriteUpdate(StatementText& sql, const Values& values, const wchar_t* searchColumn) const
{
    sql << L"UPDATE " << Table{L"qv_stage_tab"} << L" SET ";
    bool first = true;
    ForEachColumn(values, [&](const wchar_t* column, const auto& value) {
        const std::wstring_view name = column;
        // The names compare as string_view contents, not as pointers, so searchColumn only needs
        // to hold the same text as the list's name.
        if (name == L"st_obj_key" || name == searchColumn)
            return;
        // The leading spaces only lay out the SQL, and the first assignment has no comma.
        sql << (first ? L"    " : L",     ") << column << L" = ";
        WriteValue(sql, value);
        first = false;
    });
    sql << L" ";
}

bool StageTabTable::UpdateByObjKey(const Values& values)
{
    StatementText sql = NewStatementText();
    WriteUpdate(sql, values, L"st_obj_key");
    // The key in values picks the row and, being skipped in SET, is never changed.
    sql << L"WHERE st_obj_key = " << values.st_obj_key;
    return RunChangeStatement(GetStatement(), sql.Finish());
}

// The searches by a column that need not be unique also name the stage table, so that one row changes.
bool StageTabTable::UpdateByTableName(const Values& values)
{
    StatementText sql = NewStatementText();
    WriteUpdate(sql, values, L"st_table_name");
    // The searched name stays out of SET, so a new name in values is only looked up, never
    // written; for example, values naming 'ORDERS' for key 12 update key 12 only if its name is
    // 'orders' in some letter case.
    sql << L"WHERE UPPER(st_table_name) = UPPER(" << Literal{values.st_table_name} << L") AND st_obj_key = "
        << values.st_obj_key;
    return RunChangeStatement(GetStatement(), sql.Finish());
}

bool StageTabTable::UpdateByShortName(const Values& values)
{
    StatementText sql = NewStatementText();
    // As with the table name, the short name only selects the row, so it cannot be changed through
    // this call; UpdateByObjKey rewrites it.
    WriteUpdate(sql, values, L"st_short_name");
    sql << L"WHERE UPPER(st_short_name) = UPPER(" << Literal{values.st_short_name} << L") AND st_obj_key = "
        << values.st_obj_key;
    return RunChangeStatement(GetStatement(), sql.Finish());
}

bool StageTabTable::UpdateByBuildKey(const Values& values)
{
    StatementText sql = NewStatementText();
    WriteUpdate(sql, values, L"st_build_key");
    // The build key and the object key must both match, and the build key itself is left as it is.
    sql << L"WHERE st_build_key = " << values.st_build_key << L" AND st_obj_key = " << values.st_obj_key;
    return RunChangeStatement(GetStatement(), sql.Finish());
}

bool StageTabTable::UpdateByUpdateKey(const Values& values)
{
    StatementText sql = NewStatementText();
    WriteUpdate(sql, values, L"st_update_key");
    // The update key must match along with the object key and is not rewritten.
    sql << L"WHERE st_update_key = " << values.st_update_key << L" AND st_obj_key = " << values.st_obj_key;
    return RunChangeStatement(GetStatement(), sql.Finish());
}

bool StageTabTable::DeleteByObjKey(std::int32_t objKey)
{
    StatementText sql = NewStatementText();
    // Only qv_stage_tab rows go; this statement does not touch the table's qv_stage_col rows.
    sql << L"DELETE FROM " << Table{L"qv_stage_tab"} << L" WHERE st_obj_key = " << objKey;
    return RunChangeStatement(GetStatement(), sql.Finish());
}

bool StageTabTable::DeleteByTableName(const std::wstring& tableName)
{
    StatementText sql = NewStatementText();
    // Removes every stage table with that name in any letter case, without the object-key check
    // that the update adds.
    sql << L"DELETE FROM " << Table{L"qv_stage_tab"} << L" WHERE UPPER(st_table_name) = UPPER(" << Literal{tableName}
        << L")";
    return RunChangeStatement(GetStatement(), sql.Finish());
}

bool StageTabTable::DeleteByShortName(const std::wstring& shortName)
{
    StatementText sql = NewStatementText();
    sql << L"DELETE FROM " << Table{L"qv_stage_tab"} << L" WHERE UPPER(st_short_name) = UPPER(" << Literal{shortName}
        << L")";
    return RunChangeStatement(GetStatement(), sql.Finish());
}

bool StageTabTable::DeleteByBuildKey(std::int32_t buildKey)
{
    StatementText sql = NewStatementText();
    // Removes every stage table that shares the build key.
    sql << L"DELETE FROM " << Table{L"qv_stage_tab"} << L" WHERE st_build_key = " << buildKey;
    return RunChangeStatement(GetStatement(), sql.Finish());
}

bool StageTabTable::DeleteByUpdateKey(std::int32_t updateKey)
{
    StatementText sql = NewStatementText();
    // Removes every stage table that shares the update key.
    sql << L"DELETE FROM " << Table{L"qv_stage_tab"} << L" WHERE st_update_key = " << updateKey;
    return RunChangeStatement(GetStatement(), sql.Finish());
}
} // namespace Quorvelant::Dao
