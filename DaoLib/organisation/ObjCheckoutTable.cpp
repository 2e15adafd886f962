/*
 * Reads, tests and deletes object check-outs in qv_obj_checkout; every method builds its SQL as
 * text with NewStatementText and runs it at once. Row sets are run on the shared statement, while
 * the single minimum, the password read and the delete use GetStatement. A lookup by name joins
 * either the index header or the object table, chosen by the object type.
 */
#include "DaoLib/organisation/ObjCheckoutTable.h"

#include "DaoLib/core/ChangeStatements.h"
#include "DaoLib/core/ReadColumns.h"
#include "DaoLib/core/TableStatements.h"

#include <stdexcept>

namespace Quorvelant::Dao
{
namespace
{
// The object type whose name is taken from ih_table of qv_index_header rather than from oo_name.
constexpr int IndexObjectType = 10;
} // namespace

ObjCheckoutTable::ObjCheckoutTable(RepositoryContext context, std::shared_ptr<Rdbms::IStatement> statement)
    : RepositoryTable(std::move(context), std::move(statement), "ObjCheckoutTable")
{
}

RowSet<ObjCheckoutTableRow> ObjCheckoutTable::GetByObjKey(std::int32_t objKey)
{
    StatementText sql = NewStatementText();
    sql << L"SELECT " << Columns{GetSelectColumnList<ObjCheckoutTableRow>()} << L"\nFROM " << Table{L"qv_obj_checkout"}
        << L"\nWHERE oc_obj_key = " << objKey;
    return RunQuery<ObjCheckoutTableRow>(GetSharedStatement(), sql.Finish());
}

RowSet<ObjCheckoutTableRow> ObjCheckoutTable::GetByObjectName(int objectType, const std::wstring& name)
{
    StatementText sql = NewStatementText();
    sql << L"SELECT " << Columns{GetSelectColumnList<ObjCheckoutTableRow>()} << L"\nFROM " << Table{L"qv_obj_checkout"}
        << L"\nINNER JOIN ";
    // Both branches upper-case the column and the literal, so "Sales" and "SALES" find the same
    // check-outs; each row of the joined table with that name gives one row.
    if (objectType == IndexObjectType)
        sql << Table{L"qv_index_header"} << L" ON ih_obj_key = oc_obj_key\nWHERE UPPER(ih_table) = UPPER("
            << Literal{name} << L")";
    else
        sql << Table{L"qv_obj_object"} << L" ON oo_obj_key = oc_obj_key\nWHERE UPPER(oo_name) = UPPER(" << Literal{name}
            << L")";
    return RunQuery<ObjCheckoutTableRow>(GetSharedStatement(), sql.Finish());
}

bool ObjCheckoutTable::IsMinObjKeyNonZero()
{
    StatementText sql = NewStatementText();
    sql << L"SELECT MIN(oc_obj_key)\nFROM " << Table{L"qv_obj_checkout"} << L"\n";
    const std::optional<std::int32_t> smallest = ReadOptionalNumber(GetStatement(), sql.Finish());
    // False both when no number comes back and when the smallest key is 0: keys {0, 5} give MIN 0
    // and false, keys {3, 7} give 3 and true.
    return smallest && *smallest != 0;
}

bool ObjCheckoutTable::DeleteByObjKey(std::int32_t objKey)
{
    StatementText sql = NewStatementText();
    sql << L"DELETE FROM " << Table{L"qv_obj_checkout"} << L" WHERE oc_obj_key = " << objKey;
    return RunChangeStatement(GetStatement(), sql.Finish());
}

std::optional<std::wstring> ObjCheckoutTable::GetCheckoutPassword(std::int32_t objKey)
{
    StatementText sql = NewStatementText();
    sql << L"SELECT oc_checkout_pwd\nFROM " << Table{L"qv_obj_checkout"} << L"\nWHERE oc_obj_key = " << objKey;
    // One column read with room for 256 characters; when nothing comes back the result is empty,
    // otherwise only the first value read is returned.
    const auto values = ReadTexts(GetStatement(), sql.Finish(), 1, 256);
    if (!values)
        return std::nullopt;
    return values->front();
}
} // namespace Quorvelant::Dao
