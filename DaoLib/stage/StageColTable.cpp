/*
 * Builds and runs the SQL for qv_stage_col, the columns of stage tables. One fixed list of 47
 * values, in column order, drives the insert's column and value lists and the update's SET list.
 * The WriteValue overloads pick a bare number or a literal by each value's type. Reads go through
 * Select on the shared statement and deletes through Delete. Inserting is left to the database
 * variants, which pass their database type to InsertReadingNewKey.
 */
#include "DaoLib/stage/StageColTable.h"

#include "DaoLib/core/ChangeStatements.h"
#include "DaoLib/core/NewKeyInserts.h"
#include "DaoLib/core/TableStatements.h"

#include <stdexcept>

namespace Quorvelant::Dao
{
namespace
{
// Calls write(column name, value) for each of the 47 values in column order.
template <typename Write>
void ForEachValue(const IStageColTable::Values& values, Write write)
{
    // This order is the column order of both the insert and the SET list; the object and column
    // keys are not among the values, as the insert writes objKey itself and names sc_col_key as
    // the key column.
    write(L"sc_col_name", values.sc_col_name);
    write(L"sc_display_name", values.sc_display_name);
    write(L"sc_data_type", values.sc_data_type);
    write(L"sc_nulls_flag", values.sc_nulls_flag);
    write(L"sc_numeric_flag", values.sc_numeric_flag);
    write(L"sc_additive_flag", values.sc_additive_flag);
    write(L"sc_attribute_flag", values.sc_attribute_flag);
    write(L"sc_format", values.sc_format);
    write(L"sc_src_table", values.sc_src_table);
    write(L"sc_src_column", values.sc_src_column);
    write(L"sc_src_strategy", values.sc_src_strategy);
    write(L"sc_order", values.sc_order);
    write(L"sc_key_type", values.sc_key_type);
    write(L"sc_join_flag", values.sc_join_flag);
    write(L"sc_business_key_ind", values.sc_business_key_ind);
    write(L"sc_attributes", values.sc_attributes);
    write(L"sc_transform_type", values.sc_transform_type);
    write(L"sc_transform_model", values.sc_transform_model);
    write(L"sc_transform_code", values.sc_transform_code);
    write(L"sc_doc_1", values.sc_doc_1);
    write(L"sc_doc_2", values.sc_doc_2);
    write(L"sc_doc_3", values.sc_doc_3);
    write(L"sc_doc_4", values.sc_doc_4);
    write(L"sc_doc_5", values.sc_doc_5);
    write(L"sc_doc_6", values.sc_doc_6);
    write(L"sc_doc_7", values.sc_doc_7);
    write(L"sc_doc_8", values.sc_doc_8);
    write(L"sc_doc_9", values.sc_doc_9);
    write(L"sc_doc_10", values.sc_doc_10);
    write(L"sc_doc_11", values.sc_doc_11);
    write(L"sc_doc_12", values.sc_doc_12);
    write(L"sc_doc_13", values.sc_doc_13);
    write(L"sc_doc_14", values.sc_doc_14);
    write(L"sc_doc_15", values.sc_doc_15);
    write(L"sc_doc_16", values.sc_doc_16);
    write(L"sc_primary_index_ind", values.sc_primary_index_ind);
    write(L"sc_default_value", values.sc_default_value);
    write(L"sc_case_flag", values.sc_case_flag);
    write(L"sc_title", values.sc_title);
    write(L"sc_compress_flag", values.sc_compress_flag);
    write(L"sc_compress_value", values.sc_compress_value);
    write(L"sc_comments", values.sc_comments);
    write(L"sc_col_type", values.sc_col_type);
    write(L"sc_update_flag", values.sc_update_flag);
    write(L"sc_display_type", values.sc_display_type);
    write(L"sc_pre_join_source", values.sc_pre_join_source);
    write(L"sc_ind_1", values.sc_ind_1);
}

// Numbers go in bare and texts through Literal; overload resolution on the value's type chooses
// between them, so a value of a new type needs its own overload here.
void WriteValue(StatementText& sql, std::int32_t value)
{
    sql << value;
}

void WriteValue(StatementText& sql, const std::wstring& value)
{
    sql << Literal{value};
}
} // namespace

StageColTable::StageColTable(RepositoryContext context, std::shared_ptr<Rdbms::IStatement> statement)
    : RepositoryTable(std::move(context), std::move(statement), "StageColTable")
{
}

std::int32_t StageColTable::InsertReadingNewKey(DatabaseType repositoryType, std::int32_t objKey, const Values& values)
{
    // sc_obj_key leads the column list because the value writer puts objKey first; with objKey 5
    // the values read 5, then each of the 47 values after a comma.
    std::wstring columns = L"sc_obj_key";
    ForEachValue(values, [&](const wchar_t* column, const auto&) { columns += std::wstring(L", ") + column; });
    // Hands InsertWithNewKey the table, key column, sequence name, column list, a writer for the
    // values and a query that finds the new row's key; the choice by repositoryType is made there.
    // The lambdas hold references to objKey, values and columns, which live until this call
    // returns.
    return InsertWithNewKey(GetStatement(), repositoryType, GetTablePrefix(), GetStatementTerminator(),
                            {L"qv_stage_col", L"sc_col_key", L"qv_stage_col_seq", columns.c_str(),
                             [&](StatementText& sql) {
                                 sql << objKey;
                                 ForEachValue(values, [&](const wchar_t*, const auto& value) {
                                     sql << L", ";
                                     WriteValue(sql, value);
                                 });
                             },
                             [&](StatementText& sql) {
                                 // The new key is found again by object key and column name
                                 // ignoring case, so one stage table must not hold two columns
                                 // whose names differ only in case, or the read-back matches both.
                                 sql << L"SELECT sc_col_key FROM " << Table{L"qv_stage_col"} << L" WHERE sc_obj_key = "
                                     << objKey << L" AND UPPER(sc_col_name) = UPPER(" << Literal{values.sc_col_name}
                                     << L")";
                             }});
}

// Every read runs on the shared statement, while writes run on GetStatement().
RowSet<StageColTableRow> StageColTable::Select(StatementText& sql)
{
    return RunQuery<StageColTableRow>(GetSharedStatement(), sql.Finish());
}

bool StageColTable::Delete(StatementText& sql)
{
    return RunChangeStatement(GetStatement(), sql.Finish());
}

// Every column of one stage table, in no set order since there is no ORDER BY.
RowSet<StageColTableRow> StageColTable::GetByObjKey(std::int32_t objKey)
{
    StatementText sql = NewStatementText();
    sql << L"SELECT " << Columns{GetSelectColumnList<StageColTableRow>()} << L"\nFROM " << Table{L"qv_stage_col"}
        << L"\nWHERE sc_obj_key = " << objKey;
    return Select(sql);
}

RowSet<StageColTableRow> StageColTable::GetByColKey(std::int32_t colKey)
{
    StatementText sql = NewStatementText();
    sql << L"SELECT " << Columns{GetSelectColumnList<StageColTableRow>()} << L"\nFROM " << Table{L"qv_stage_col"}
        << L"\nWHERE sc_col_key = " << colKey;
    return Select(sql);
}

// Matches across every stage table, ignoring letter case, so one name can return columns of
// several tables.
RowSet<StageColTableRow> StageColTable::GetByColName(const std::wstring& colName)
{
    StatementText sql = NewStatementText();
    sql << L"SELECT " << Columns{GetSelectColumnList<StageColTableRow>()} << L"\nFROM " << Table{L"qv_stage_col"}
        << L"\nWHERE UPPER(sc_col_name) = UPPER(" << Literal{colName} << L")";
    return Select(sql);
}

RowSet<StageColTableRow> StageColTable::GetByDisplayName(const std::wstring& displayName)
{
    StatementText sql = NewStatementText();
    sql << L"SELECT " << Columns{GetSelectColumnList<StageColTableRow>()} << L"\nFROM " << Table{L"qv_stage_col"}
        << L"\nWHERE UPPER(sc_display_name) = UPPER(" << Literal{displayName} << L")";
    return Select(sql);
}

// Key types compare ignoring case here, unlike GetByObjKeyAndKeyTypes, which matches each type
// exactly.
RowSet<StageColTableRow> StageColTable::GetByKeyType(const std::wstring& keyType)
{
    StatementText sql = NewStatementText();
    sql << L"SELECT " << Columns{GetSelectColumnList<StageColTableRow>()} << L"\nFROM " << Table{L"qv_stage_col"}
        << L"\nWHERE UPPER(sc_key_type) = UPPER(" << Literal{keyType} << L")";
    return Select(sql);
}

RowSet<StageColTableRow> StageColTable::GetByBusinessKeyInd(const std::wstring& businessKeyInd)
{
    StatementText sql = NewStatementText();
    sql << L"SELECT " << Columns{GetSelectColumnList<StageColTableRow>()} << L"\nFROM " << Table{L"qv_stage_col"}
        << L"\nWHERE UPPER(sc_business_key_ind) = UPPER(" << Literal{businessKeyInd} << L")";
    return Select(sql);
}

// With case ignored, 'id' and 'ID' select the same column of that table.
RowSet<StageColTableRow> StageColTable::GetByObjKeyAndColName(std::int32_t objKey, const std::wstring& colName)
{
    StatementText sql = NewStatementText();
    sql << L"SELECT " << Columns{GetSelectColumnList<StageColTableRow>()} << L"\nFROM " << Table{L"qv_stage_col"}
        << L"\nWHERE sc_obj_key = " << objKey << L" AND UPPER(sc_col_name) = UPPER(" << Literal{colName} << L")";
    return Select(sql);
}

// Each key type is a literal of its own, so a quote among them cannot end the list early.
RowSet<StageColTableRow> StageColTable::GetByObjKeyAndKeyTypes(std::int32_t objKey,
                                                               const std::vector<wchar_t>& keyTypes)
{
    // An empty list returns an empty set without touching the database, since 'IN ()' is not valid
    // SQL.
    if (keyTypes.empty())
        return RowSet<StageColTableRow>(std::make_shared<EmptyRowSet<StageColTableRow>>());
    StatementText sql = NewStatementText();
    sql << L"SELECT " << Columns{GetSelectColumnList<StageColTableRow>()} << L"\nFROM " << Table{L"qv_stage_col"}
        << L"\nWHERE sc_obj_key = " << objKey << L" AND sc_key_type IN (";
    for (std::size_t i = 0; i < keyTypes.size(); ++i)
    {
        // Each wchar_t becomes a one-character text; for {'P','B'} the condition reads sc_key_type
        // IN with two literals separated by a comma.
        const std::wstring keyType(1, keyTypes[i]);
        sql << (i > 0 ? L"," : L"") << Literal{keyType};
    }
    sql << L")";
    return Select(sql);
}

// The object key is ignored: the row is found by column key alone, and sc_obj_key, not being among
// the values, keeps its value, so a column cannot move to another table here.
bool StageColTable::UpdateByColKey(std::int32_t colKey, std::int32_t /*objKey*/, const Values& values)
{
    StatementText sql = NewStatementText();
    sql << L"UPDATE " << Table{L"qv_stage_col"} << L" SET ";
    bool first = true;
    ForEachValue(values, [&](const wchar_t* column, const auto& value) {
        // All 47 values are assigned, so a caller must pass the full row, not just the fields that
        // changed.
        sql << (first ? L"    " : L",     ") << column << L" = ";
        WriteValue(sql, value);
        first = false;
    });
    sql << L" WHERE sc_col_key = " << colKey;
    return RunChangeStatement(GetStatement(), sql.Finish());
}

bool StageColTable::DeleteByObjKey(std::int32_t objKey)
{
    StatementText sql = NewStatementText();
    // Removes every column of the stage table.
    sql << L"DELETE FROM " << Table{L"qv_stage_col"} << L" WHERE sc_obj_key = " << objKey;
    return Delete(sql);
}

bool StageColTable::DeleteByColKey(std::int32_t colKey)
{
    StatementText sql = NewStatementText();
    sql << L"DELETE FROM " << Table{L"qv_stage_col"} << L" WHERE sc_col_key = " << colKey;
    return Delete(sql);
}

bool StageColTable::DeleteByColKeys(const std::vector<std::int32_t>& colKeys)
{
    // An empty list runs nothing and returns true, as there is nothing to delete; this also keeps
    // 'IN ()' out of the SQL.
    if (colKeys.empty())
        return true;
    StatementText sql = NewStatementText();
    sql << L"DELETE FROM " << Table{L"qv_stage_col"} << L" WHERE sc_col_key IN (";
    // Keys are written as bare numbers separated by commas: {3, 7} gives IN (3,7).
    for (std::size_t i = 0; i < colKeys.size(); ++i)
        sql << (i > 0 ? L"," : L"") << colKeys[i];
    sql << L")";
    return Delete(sql);
}

bool StageColTable::DeleteByColName(const std::wstring& colName)
{
    StatementText sql = NewStatementText();
    // Deletes the matching columns of every stage table, ignoring case.
    sql << L"DELETE FROM " << Table{L"qv_stage_col"} << L" WHERE UPPER(sc_col_name) = UPPER(" << Literal{colName}
        << L")";
    return Delete(sql);
}

bool StageColTable::DeleteByDisplayName(const std::wstring& displayName)
{
    StatementText sql = NewStatementText();
    sql << L"DELETE FROM " << Table{L"qv_stage_col"} << L" WHERE UPPER(sc_display_name) = UPPER("
        << Literal{displayName} << L")";
    return Delete(sql);
}

bool StageColTable::DeleteByKeyType(const std::wstring& keyType)
{
    StatementText sql = NewStatementText();
    // Like the other deletes by a non-key column, this one spans all stage tables.
    sql << L"DELETE FROM " << Table{L"qv_stage_col"} << L" WHERE UPPER(sc_key_type) = UPPER(" << Literal{keyType}
        << L")";
    return Delete(sql);
}

bool StageColTable::DeleteByBusinessKeyInd(const std::wstring& businessKeyInd)
{
    StatementText sql = NewStatementText();
    sql << L"DELETE FROM " << Table{L"qv_stage_col"} << L" WHERE UPPER(sc_business_key_ind) = UPPER("
        << Literal{businessKeyInd} << L")";
    return Delete(sql);
}
} // namespace Quorvelant::Dao
