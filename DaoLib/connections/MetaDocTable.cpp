/*
 * Builds and runs the SQL for qv_meta_doc, where each object type has one row holding md_active
 * and sixteen numbered entries in six column families. Insert and UpdateByObjTypeKey both expand
 * the families into numbered column names with ColumnName, so their column order follows the row's
 * bindings: key, md_active, then md_label_1 to md_label_16, md_short_1 to md_short_16, and so on.
 * Reads go through the shared statement and return bound rows; writes go through the table's own
 * statement.
 */
#include "DaoLib/connections/MetaDocTable.h"

#include "DaoLib/core/ChangeStatements.h"
#include "DaoLib/core/TableStatements.h"

#include <string>

namespace Quorvelant::Dao
{
namespace
{
// Every family passed to Insert and UpdateByObjTypeKey is expected to hold this many entries,
// sixteen as the row type declares it.
constexpr std::size_t Entries = MetaDocTableRow::EntryCount;

std::wstring ColumnName(const wchar_t* family, std::size_t index)
{
    // Numbers are one-based in the column names: index 0 of md_label gives md_label_1, index 15
    // gives md_label_16.
    return std::wstring(family) + L"_" + std::to_wstring(index + 1);
}
} // namespace

MetaDocTable::MetaDocTable(RepositoryContext context, std::shared_ptr<Rdbms::IStatement> statement)
    : RepositoryTable(std::move(context), std::move(statement), "MetaDocTable")
{
}

void MetaDocTable::Insert(std::int32_t objTypeKey, const std::wstring& active, const Texts& labels, const Texts& shorts,
                          const Texts& befores, const Texts& users, const Orders& orders, const Texts& cascades)
{
    StatementText sql = NewStatementText();
    sql << L"INSERT INTO " << Table{L"qv_meta_doc"} << L" (md_obj_type_key, md_active";
    // Lists the columns family by family, all sixteen of one family before the next, giving 2 + 6
    // × 16 = 98 columns.
    for (const wchar_t* family : {L"md_label", L"md_short", L"md_before", L"md_user", L"md_order", L"md_cascade"})
        for (std::size_t i = 0; i < Entries; ++i)
            sql << L", " << ColumnName(family, i).c_str();
    sql << L") VALUES (" << objTypeKey << L", " << Literal{active};
    // Values must follow the same family order as the column list; orders are written as bare
    // numbers in their own loop, yet still sit fifth, before cascades.
    for (const Texts* family : {&labels, &shorts, &befores, &users})
        for (const std::wstring& text : *family)
            sql << L", " << Literal{text};
    for (const std::int32_t order : orders)
        sql << L", " << order;
    for (const std::wstring& text : cascades)
        sql << L", " << Literal{text};
    sql << L")";
    RunStatement(GetStatement(), sql.Finish());
}

RowSet<MetaDocTableRow> MetaDocTable::GetAll()
{
    StatementText sql = NewStatementText();
    sql << L"SELECT " << Columns{GetSelectColumnList<MetaDocTableRow>()} << L" FROM " << Table{L"qv_meta_doc"};
    return RunQuery<MetaDocTableRow>(GetSharedStatement(), sql.Finish());
}

RowSet<MetaDocTableRow> MetaDocTable::GetByObjTypeKey(std::int32_t objTypeKey)
{
    StatementText sql = NewStatementText();
    sql << L"SELECT " << Columns{GetSelectColumnList<MetaDocTableRow>()} << L" FROM " << Table{L"qv_meta_doc"}
        << L" WHERE md_obj_type_key = " << objTypeKey;
    return RunQuery<MetaDocTableRow>(GetSharedStatement(), sql.Finish());
}

bool MetaDocTable::UpdateByObjTypeKey(std::int32_t objTypeKey, const std::wstring& active, const Texts& labels,
                                      const Texts& shorts, const Texts& befores, const Texts& users,
                                      const Orders& orders, const Texts& cascades)
{
    StatementText sql = NewStatementText();
    sql << L"UPDATE " << Table{L"qv_meta_doc"} << L" SET md_active = " << Literal{active};
    for (std::size_t i = 0; i < Entries; ++i)
    {
        sql << L", " << ColumnName(L"md_label", i).c_str() << L" = " << Literal{labels[i]};
        sql << L", " << ColumnName(L"md_short", i).c_str() << L" = " << Literal{shorts[i]};
        sql << L", " << ColumnName(L"md_before", i).c_str() << L" = " << Literal{befores[i]};
        sql << L", " << ColumnName(L"md_user", i).c_str() << L" = " << Literal{users[i]};
        sql << L", " << ColumnName(L"md_order", i).c_str() << L" = " << orders[i];
        sql << L", " << ColumnName(L"md_cascade", i).c_str() << L" = " << Literal{cascades[i]};
    }
    sql << L" WHERE md_obj_type_key = " << objTypeKey;
    return RunChangeStatement(GetStatement(), sql.Finish());
}

void MetaDocTable::DeleteByObjTypeKey(std::int32_t objTypeKey)
{
    StatementText sql = NewStatementText();
    sql << L"DELETE FROM " << Table{L"qv_meta_doc"} << L" WHERE md_obj_type_key = " << objTypeKey;
    RunStatement(GetStatement(), sql.Finish());
}
} // namespace Quorvelant::Dao
