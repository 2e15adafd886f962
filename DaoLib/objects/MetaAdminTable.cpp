/*
 * Stores qv_meta_admin settings keyed by a type text, each with twelve texts, twelve indicators
 * and twelve numbers. Insert and UpdateByType spell out the 36 value columns in loops, always in
 * text, indicator, number order. The lookup and delete compare the type in upper case on both
 * sides.
 */
#include "DaoLib/objects/MetaAdminTable.h"

#include "DaoLib/core/TableStatements.h"

namespace Quorvelant::Dao
{
MetaAdminTable::MetaAdminTable(RepositoryContext context, std::shared_ptr<Rdbms::IStatement> statement)
    : RepositoryTable(std::move(context), std::move(statement), "MetaAdminTable")
{
}

// The column list always names ma_type plus 36 columns, but the VALUES list writes whatever texts,
// indicators and values hold. Each of the three must therefore contain exactly twelve entries for
// the two lists to line up.
void MetaAdminTable::Insert(const std::wstring& type, const MetaAdminValues& values)
{
    StatementText sql = NewStatementText();
    sql << L"INSERT INTO " << Table{L"qv_meta_admin"} << L" (ma_type";
    // Produces ma_text_1 to ma_text_12, then ma_ind_1 to ma_ind_12, then ma_val_1 to ma_val_12.
    // This outer order must match the order of the VALUES loops below.
    for (const wchar_t* run : {L", ma_text_", L", ma_ind_", L", ma_val_"})
        for (std::int32_t i = 1; i <= 12; ++i)
            sql << run << i;
    sql << L") VALUES (" << Literal{type};
    for (const std::wstring& text : values.texts)
        sql << L", " << Literal{text};
    for (const std::wstring& indicator : values.indicators)
        sql << L", " << Literal{indicator};
    // Numbers are written bare, while texts and indicators go in as literals.
    for (const std::int32_t value : values.values)
        sql << L", " << value;
    sql << L")";
    RunStatement(GetStatement(), sql.Finish());
}

RowSet<MetaAdminTableRow> MetaAdminTable::GetByType(const std::wstring& type)
{
    StatementText sql = NewStatementText();
    sql << L"SELECT " << Columns{GetSelectColumnList<MetaAdminTableRow>()} << L" FROM " << Table{L"qv_meta_admin"}
        << L" WHERE UPPER(ma_type) = UPPER(" << Literal{type} << L")";
    return RunQuery<MetaAdminTableRow>(GetSharedStatement(), sql.Finish());
}

// Reads entries 0 to 11 of texts, indicators and values, so each needs at least twelve. Every
// setting is overwritten; none can be left unchanged.
void MetaAdminTable::UpdateByType(const std::wstring& type, const MetaAdminValues& values)
{
    StatementText sql = NewStatementText();
    sql << L"UPDATE " << Table{L"qv_meta_admin"} << L" SET ";
    for (std::int32_t i = 1; i <= 12; ++i)
        sql << L"ma_text_" << i << L" = " << Literal{values.texts[static_cast<size_t>(i - 1)]} << L", ";
    for (std::int32_t i = 1; i <= 12; ++i)
        sql << L"ma_ind_" << i << L" = " << Literal{values.indicators[static_cast<size_t>(i - 1)]} << L", ";
    // Only ma_val_12 gets no trailing comma, because the WHERE clause follows. For example, i = 11
    // writes "ma_val_11 = v, " and i = 12 writes "ma_val_12 = v".
    for (std::int32_t i = 1; i <= 12; ++i)
        sql << L"ma_val_" << i << L" = " << values.values[static_cast<size_t>(i - 1)] << (i < 12 ? L", " : L"");
    // Every row whose type matches in any letter case is updated.
    sql << L" WHERE UPPER(ma_type) = UPPER(" << Literal{type} << L")";
    RunStatement(GetStatement(), sql.Finish());
}

void MetaAdminTable::DeleteByType(const std::wstring& type)
{
    StatementText sql = NewStatementText();
    sql << L"DELETE FROM " << Table{L"qv_meta_admin"} << L" WHERE UPPER(ma_type) = UPPER(" << Literal{type} << L")";
    RunStatement(GetStatement(), sql.Finish());
}
} // namespace Quorvelant::Dao
