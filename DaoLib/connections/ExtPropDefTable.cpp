/*
 * Writes the statements for qv_ext_prop_def, the extended-property definitions. Both public
 * inserts go through InsertWithOrderText, which hands InsertWithNewKey the table, key column,
 * sequence name, column list and two statement writers, plus the database type the concrete
 * subclass returns, so the insert can depend on the database. Variable names are compared with
 * UPPER on both sides, so lookups ignore letter case, and the mask is stored as the letter Y or N.
 * GetAll sorts by epd_order, the position each insert assigns.
 */
#include "DaoLib/connections/ExtPropDefTable.h"

#include "DaoLib/core/ChangeStatements.h"
#include "DaoLib/core/NewKeyInserts.h"
#include "DaoLib/core/TableStatements.h"

namespace Quorvelant::Dao
{
namespace
{
// Returns an already quoted SQL literal, so callers append it as it is rather than through
// Literal.
const wchar_t* MaskLetter(bool mask)
{
    return mask ? L"'Y'" : L"'N'";
}
} // namespace

ExtPropDefTable::ExtPropDefTable(RepositoryContext context, std::shared_ptr<Rdbms::IStatement> statement)
    : RepositoryTable(std::move(context), std::move(statement), "ExtPropDefTable")
{
}

// The first writer appends the values in the order of the column list; the second writes a query
// for the key of the row whose variable name matches, ignoring case.
std::int32_t ExtPropDefTable::InsertWithOrderText(const std::wstring& variableName, const std::wstring& displayName,
                                                  const std::wstring& description, bool mask,
                                                  std::optional<std::int32_t> order)
{
    return InsertWithNewKey(GetStatement(), GetDatabaseType(), GetTablePrefix(), GetStatementTerminator(),
                            {L"qv_ext_prop_def", L"epd_key", L"qv_ext_prop_def_seq",
                             L"epd_variable_name, epd_display_name, epd_desc, epd_mask, epd_order",
                             [&](StatementText& sql) {
                                 sql << Literal{variableName} << L", " << Literal{displayName} << L", "
                                     << Literal{description} << L", " << MaskLetter(mask) << L", ";
                                 // A given order is written as a number. Otherwise the subquery
                                 // takes the next position: with a largest epd_order of 4 it gives
                                 // 5, and on an empty table MAX is NULL, so COALESCE yields 0.
                                 if (order)
                                     sql << *order;
                                 else
                                     sql << L"(SELECT COALESCE(MAX(epd_order)+1, 0) FROM " << Table{L"qv_ext_prop_def"}
                                         << L")";
                             },
                             [&](StatementText& sql) {
                                 sql << L"SELECT epd_key FROM " << Table{L"qv_ext_prop_def"}
                                     << L" WHERE UPPER(epd_variable_name) = UPPER(" << Literal{variableName} << L")";
                             }});
}

std::int32_t ExtPropDefTable::InsertWithOrder(const std::wstring& variableName, const std::wstring& displayName,
                                              const std::wstring& description, bool mask, std::int32_t order)
{
    return InsertWithOrderText(variableName, displayName, description, mask, order);
}

std::int32_t ExtPropDefTable::InsertAtEnd(const std::wstring& variableName, const std::wstring& displayName,
                                          const std::wstring& description, bool mask)
{
    return InsertWithOrderText(variableName, displayName, description, mask, std::nullopt);
}

// Rows come in epd_order order, the positions set by InsertWithOrder and InsertAtEnd.
RowSet<ExtPropDefTableRow> ExtPropDefTable::GetAll()
{
    StatementText sql = NewStatementText();
    sql << L"SELECT " << Columns{GetSelectColumnList<ExtPropDefTableRow>()} << L" FROM " << Table{L"qv_ext_prop_def"}
        << L" ORDER BY epd_order";
    return RunQuery<ExtPropDefTableRow>(GetSharedStatement(), sql.Finish());
}

// The name matches regardless of case; when several rows match, only the first the database
// returns is kept.
std::optional<ExtPropDefTableRow> ExtPropDefTable::GetByVariableName(const std::wstring& variableName)
{
    StatementText sql = NewStatementText();
    sql << L"SELECT " << Columns{GetSelectColumnList<ExtPropDefTableRow>()} << L" FROM " << Table{L"qv_ext_prop_def"}
        << L" WHERE UPPER(epd_variable_name) = UPPER(" << Literal{variableName} << L")";
    RowSet<ExtPropDefTableRow> rows = RunQuery<ExtPropDefTableRow>(GetSharedStatement(), sql.Finish());
    if (rows.IsEmpty())
        return std::nullopt;
    // Copies the first row out of the set before the set goes out of scope.
    return ExtPropDefTableRow(*rows.begin());
}

// Overwrites all five data columns of the row with that key and returns RunChangeStatement's
// result.
bool ExtPropDefTable::UpdateByKey(std::int32_t key, const std::wstring& variableName, const std::wstring& displayName,
                                  const std::wstring& description, bool mask, std::int32_t order)
{
    StatementText sql = NewStatementText();
    sql << L"UPDATE " << Table{L"qv_ext_prop_def"} << L" SET epd_variable_name = " << Literal{variableName}
        << L", epd_display_name = " << Literal{displayName} << L", epd_desc = " << Literal{description}
        << L", epd_mask = " << MaskLetter(mask) << L", epd_order = " << order << L" WHERE epd_key = " << key;
    return RunChangeStatement(GetStatement(), sql.Finish());
}

// Removes only the definition row; values in qv_ext_prop_value and links in qv_ext_prop_def_scope
// that use the key are not touched here.
bool ExtPropDefTable::DeleteByKey(std::int32_t key)
{
    StatementText sql = NewStatementText();
    sql << L"DELETE FROM " << Table{L"qv_ext_prop_def"} << L" WHERE epd_key = " << key;
    return RunChangeStatement(GetStatement(), sql.Finish());
}
} // namespace Quorvelant::Dao
