/*
 * Builds and runs SQL for qv_table_attributes, whose rows are addressed by ta_obj_key and ta_type.
 * The global row has key 0 and kind 'M'; its upserts first ask GlobalRowExists, then send either
 * an UPDATE or an INSERT as a separate statement. Property rows of kind 'N' are found by a key
 * held in ta_val_1, ta_val_2 or ta_val_3, as chosen by ScopeCondition. When callers pass an
 * OptionalColumns, ForEachSetColumn writes only the members they set. CopyToVersion copies an
 * object's rows into qv_table_attributes_v.
 */
#include "DaoLib/stage/TableAttributesTable.h"

#include "DaoLib/core/ChangeStatements.h"
#include "DaoLib/core/TableStatements.h"
#include "platform/TextConversion.h"

#include <stdexcept>

namespace Quorvelant::Dao
{
namespace
{
// Member i of ta_text maps to TextColumns[i], so index 0 names ta_text_1 and index 11 names
// ta_text_12. The three tables must keep this order for names and values to reach the right
// columns.
constexpr const wchar_t* TextColumns[12] = {L"ta_text_1", L"ta_text_2",  L"ta_text_3",  L"ta_text_4",
                                            L"ta_text_5", L"ta_text_6",  L"ta_text_7",  L"ta_text_8",
                                            L"ta_text_9", L"ta_text_10", L"ta_text_11", L"ta_text_12"};
constexpr const wchar_t* IndColumns[12] = {L"ta_ind_1", L"ta_ind_2",  L"ta_ind_3",  L"ta_ind_4",
                                           L"ta_ind_5", L"ta_ind_6",  L"ta_ind_7",  L"ta_ind_8",
                                           L"ta_ind_9", L"ta_ind_10", L"ta_ind_11", L"ta_ind_12"};
constexpr const wchar_t* ValColumns[12] = {L"ta_val_1", L"ta_val_2",  L"ta_val_3",  L"ta_val_4",
                                           L"ta_val_5", L"ta_val_6",  L"ta_val_7",  L"ta_val_8",
                                           L"ta_val_9", L"ta_val_10", L"ta_val_11", L"ta_val_12"};

// Calls write(column name, value) for each member that holds a value, in column order (texts,
// indicators, numbers); write gets the value as a text or as a number.
template <typename Write>
void ForEachSetColumn(const ITableAttributesTable::OptionalColumns& columns, Write write)
{
    // Texts and indicators are wrapped in Literal, while numbers are passed as they are, so the
    // same generic write receives either kind.
    for (std::size_t i = 0; i < 12; ++i)
        if (columns.ta_text[i])
            write(TextColumns[i], Literal{*columns.ta_text[i]});
    for (std::size_t i = 0; i < 12; ++i)
        if (columns.ta_ind[i])
            write(IndColumns[i], Literal{*columns.ta_ind[i]});
    for (std::size_t i = 0; i < 12; ++i)
        if (columns.ta_val[i])
            write(ValColumns[i], *columns.ta_val[i]);
}

// The condition piece of a property scope; the scope is matched exactly.
const wchar_t* ScopeCondition(const std::wstring& scope)
{
    // Each piece ends in "= " so that the caller can append the key directly. For example, scope
    // LoadTableProperties with key 7 gives WHERE ta_type = 'N' AND ta_val_2 = 7.
    if (scope == L"ConnectionProperties")
        return L" AND ta_val_1 = ";
    if (scope == L"LoadTableProperties")
        return L" AND ta_val_2 = ";
    if (scope == L"ColumnProperties")
        return L" AND ta_val_3 = ";
    // Any other scope throws std::invalid_argument, with the scope converted to UTF-8 in the
    // message.
    throw std::invalid_argument("Unknown property scope [" + Platform::WideToUtf8(scope)
                                + "]: expected ConnectionProperties, LoadTableProperties or ColumnProperties");
}
} // namespace

TableAttributesTable::TableAttributesTable(RepositoryContext context, std::shared_ptr<Rdbms::IStatement> statement)
    : RepositoryTable(std::move(context), std::move(statement), "TableAttributesTable")
{
}

// Two passes over the same members keep the names and values aligned. With ta_text[0] = x and
// ta_val[2] = 5 set, the statement lists ta_obj_key, ta_type, ta_text_1 and ta_val_3, then the
// key, the kind, x as a literal and 5. Unset members are not named, so the table decides their
// values.
void TableAttributesTable::Insert(std::int32_t objKey, const std::wstring& type, const OptionalColumns& columns)
{
    StatementText sql = NewStatementText();
    sql << L"INSERT INTO " << Table{L"qv_table_attributes"} << L" (ta_obj_key, ta_type";
    ForEachSetColumn(columns, [&](const wchar_t* column, auto) { sql << L", \n    " << column; });
    sql << L") VALUES (" << objKey << L", " << Literal{type};
    ForEachSetColumn(columns, [&](const wchar_t*, auto value) { sql << L", \n    " << value; });
    sql << L")";
    RunStatement(GetStatement(), sql.Finish());
}

// True when the key 0, kind 'M' query gives a row through GetSingleRow. Both global upserts use it
// to choose between UPDATE and INSERT.
bool TableAttributesTable::GlobalRowExists()
{
    return GetByObjKeyAndType(0, L"M").GetSingleRow().has_value();
}

// Only the named columns are touched: texts 1 to 4, numbers 1 to 3, and indicators 1 to 4, 6 and
// 7. The other columns of an existing global row keep their values.
void TableAttributesTable::UpsertGlobalAttributes(const std::wstring& text1, const std::wstring& text2,
                                                  const std::wstring& text3, const std::wstring& text4,
                                                  std::int32_t val1, std::int32_t val2, std::int32_t val3,
                                                  const std::wstring& ind1, const std::wstring& ind2,
                                                  const std::wstring& ind3, const std::wstring& ind4,
                                                  const std::optional<std::wstring>& ind6, const std::wstring& ind7)
{
    StatementText sql = NewStatementText();
    if (GlobalRowExists())
    {
        sql << L"UPDATE " << Table{L"qv_table_attributes"} << L" SET\n"
            << L"    ta_text_1 = " << Literal{text1} << L",\n"
            << L"    ta_text_2 = " << Literal{text2} << L",\n"
            << L"    ta_text_3 = " << Literal{text3} << L",\n"
            << L"    ta_text_4 = " << Literal{text4} << L",\n"
            << L"    ta_val_1 = " << val1 << L",\n"
            << L"    ta_val_2 = " << val2 << L",\n"
            << L"    ta_val_3 = " << val3 << L",\n"
            << L"    ta_ind_1 = " << Literal{ind1} << L",\n"
            << L"    ta_ind_2 = " << Literal{ind2} << L",\n"
            << L"    ta_ind_3 = " << Literal{ind3} << L",\n"
            << L"    ta_ind_4 = " << Literal{ind4} << L",\n"
            << L"    ta_ind_7 = " << Literal{ind7};
        // When ind6 is absent, the update leaves ta_ind_6 as stored, while the insert below writes
        // NULL for it.
        if (ind6)
            sql << L",\n    ta_ind_6 = " << Literal{*ind6};
        sql << L"\nWHERE ta_obj_key = 0 AND ta_type = 'M'";
    }
    else
    {
        sql << L"INSERT INTO " << Table{L"qv_table_attributes"}
            << L"(ta_obj_key, ta_type, ta_text_1, ta_text_2, ta_text_3, ta_text_4, ta_val_1, ta_val_2, ta_val_3,"
            << L" ta_ind_1, ta_ind_2, ta_ind_3, ta_ind_4, ta_ind_6, ta_ind_7)" << L" VALUES (0, 'M', " << Literal{text1}
            << L", " << Literal{text2} << L", " << Literal{text3} << L", " << Literal{text4} << L", " << val1 << L", "
            << val2 << L", " << val3 << L", " << Literal{ind1} << L", " << Literal{ind2} << L", " << Literal{ind3}
            << L", " << Literal{ind4} << L", ";
        if (ind6)
            sql << Literal{*ind6};
        else
            sql << L"NULL";
        sql << L", " << Literal{ind7} << L")";
    }
    RunStatement(GetStatement(), sql.Finish());
}

// Copies every row of the object, of any kind, and adds versionNo as ta_version_no. The same
// column list names both the target and the selected columns, so each value lands in its own
// column. For example, with versionNo 3 and objKey 42, all rows keyed 42 are copied with version
// 3.
void TableAttributesTable::CopyToVersion(std::int32_t versionNo, std::int32_t objKey)
{
    const Columns columns{GetSelectColumnList<TableAttributesTableRow>()};
    StatementText sql = NewStatementText();
    sql << L"INSERT INTO " << Table{L"qv_table_attributes_v"} << L" (ta_version_no, " << columns << L") " << L"SELECT "
        << versionNo << L", " << columns << L" " << L"FROM " << Table{L"qv_table_attributes"} << L" WHERE ta_obj_key = "
        << objKey;
    RunStatement(GetStatement(), sql.Finish());
}

RowSet<TableAttributesTableRow> TableAttributesTable::GetByObjKeyAndType(std::int32_t objKey, const std::wstring& type)
{
    StatementText sql = NewStatementText();
    sql << L"SELECT " << Columns{GetSelectColumnList<TableAttributesTableRow>()} << L"\n"
        << L"FROM " << Table{L"qv_table_attributes"} << L"\n"
        << L"WHERE ta_obj_key = " << objKey << L" AND ta_type = " << Literal{type};
    return RunQuery<TableAttributesTableRow>(GetSharedStatement(), sql.Finish());
}

void TableAttributesTable::UpdateByObjKeyAndType(std::int32_t objKey, const std::wstring& type,
                                                 const OptionalColumns& columns)
{
    StatementText sql = NewStatementText();
    sql << L"UPDATE " << Table{L"qv_table_attributes"} << L" SET";
    bool any = false;
    // The first set column follows a newline alone, and each later one follows a comma. With only
    // ta_ind[1] = Y set, the assignment is ta_ind_2 = Y as a literal.
    ForEachSetColumn(columns, [&](const wchar_t* column, auto value) {
        sql << (any ? L", \n    " : L"\n    ") << column << L" = " << value;
        any = true;
    });
    // When no member is set there is nothing to assign, so no statement runs; SET followed
    // straight by WHERE would not be valid SQL.
    if (!any)
        return;
    sql << L"\nWHERE ta_obj_key = " << objKey << L" AND ta_type = " << Literal{type};
    RunStatement(GetStatement(), sql.Finish());
}

void TableAttributesTable::SetText1ByObjKeyAndType(std::int32_t objKey, const std::wstring& type,
                                                   const std::wstring& text1)
{
    StatementText sql = NewStatementText();
    sql << L"UPDATE " << Table{L"qv_table_attributes"} << L" SET     ta_text_1 = " << Literal{text1}
        << L" WHERE ta_obj_key = " << objKey << L" AND ta_type = " << Literal{type};
    RunStatement(GetStatement(), sql.Finish());
}

// Touches only ta_text_10. An existing global row keeps its other columns, and a new row gets just
// the key 0, the kind 'M' and this text.
void TableAttributesTable::UpsertGlobalText10(const std::wstring& text10)
{
    StatementText sql = NewStatementText();
    if (GlobalRowExists())
        sql << L"UPDATE " << Table{L"qv_table_attributes"} << L" SET\n"
            << L"    ta_text_10 = " << Literal{text10} << L"\n"
            << L"WHERE ta_obj_key = 0 AND ta_type = 'M'";
    else
        sql << L"INSERT INTO " << Table{L"qv_table_attributes"} << L"(ta_obj_key, ta_type, ta_text_10)"
            << L" VALUES (0, 'M', " << Literal{text10} << L")";
    RunStatement(GetStatement(), sql.Finish());
}

// Removes the object's rows of every kind, and unlike DeleteByObjKeyAndType it returns no result.
void TableAttributesTable::DeleteByObjKey(std::int32_t objKey)
{
    StatementText sql = NewStatementText();
    sql << L"DELETE FROM " << Table{L"qv_table_attributes"} << L" WHERE ta_obj_key = " << objKey;
    RunStatement(GetStatement(), sql.Finish());
}

bool TableAttributesTable::DeleteByObjKeyAndType(std::int32_t objKey, const std::wstring& type)
{
    StatementText sql = NewStatementText();
    sql << L"DELETE FROM " << Table{L"qv_table_attributes"} << L" WHERE ta_obj_key = " << objKey << L" AND ta_type = "
        << Literal{type};
    return RunChangeStatement(GetStatement(), sql.Finish());
}

// Reads by the row's column list rather than "*", so that the binding does not rest on the table's
// column order.
bool TableAttributesTable::HasPropertyRowsForKey(std::int32_t key, const std::wstring& scope)
{
    // The scope is checked first, so an unknown one throws before any query runs.
    const wchar_t* condition = ScopeCondition(scope);
    StatementText sql = NewStatementText();
    sql << L"SELECT " << Columns{GetSelectColumnList<TableAttributesTableRow>()} << L" FROM "
        << Table{L"qv_table_attributes"} << L" WHERE ta_type = 'N'" << condition << key;
    // True when at least one row of kind 'N' holds the key in the column for the scope.
    return !RunQuery<TableAttributesTableRow>(GetSharedStatement(), sql.Finish()).IsEmpty();
}
} // namespace Quorvelant::Dao
