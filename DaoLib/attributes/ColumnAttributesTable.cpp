/*
 * Reads and changes qv_column_attributes rows, each identified by object key, column key and
 * attribute type, with a JSON text as its value. Every method builds one statement with
 * NewStatementText and runs it. Queries go through the shared statement and return a RowSet or an
 * optional; changes return RunChangeStatement's bool. The look-up, update and delete all compare
 * the type with UPPER on both sides, while Insert stores the type as given.
 */
#include "DaoLib/attributes/ColumnAttributesTable.h"

#include "DaoLib/core/ChangeStatements.h"
#include "DaoLib/core/TableStatements.h"

#include <stdexcept>

namespace Quorvelant::Dao
{
ColumnAttributesTable::ColumnAttributesTable(RepositoryContext context, std::shared_ptr<Rdbms::IStatement> statement)
    : RepositoryTable(std::move(context), std::move(statement), "ColumnAttributesTable")
{
}

// Ordered by object key only, so the rows of one object come in whatever order the database gives.
RowSet<ColumnAttributesTableRow> ColumnAttributesTable::GetAll()
{
    StatementText sql = NewStatementText();
    sql << L"SELECT " << Columns{GetSelectColumnList<ColumnAttributesTableRow>()} << L"\n"
        << L" FROM " << Table{L"qv_column_attributes"} << L"\n"
        << L"ORDER BY ca_obj_key\n";
    return RunQuery<ColumnAttributesTableRow>(GetSharedStatement(), sql.Finish());
}

// RunSingleRowQuery gives an optional, empty when no row has these keys and type in any letter
// case.
std::optional<ColumnAttributesTableRow> ColumnAttributesTable::GetByObjKeyColKeyAndType(const std::int32_t& objKey,
                                                                                        const std::int32_t& colKey,
                                                                                        const std::wstring& attType)
{
    StatementText sql = NewStatementText();
    sql << L"SELECT " << Columns{GetSelectColumnList<ColumnAttributesTableRow>()} << L"\n"
        << L" FROM " << Table{L"qv_column_attributes"} << L"\n"
        << L"WHERE ca_obj_key = " << objKey << L" AND ca_col_key = " << colKey << L" AND UPPER(ca_att_type) = UPPER("
        << Literal{attType} << L")\n";
    return RunSingleRowQuery<ColumnAttributesTableRow>(GetSharedStatement(), sql.Finish());
}

// Nothing here checks for an existing row with the same keys and type, so a second insert is
// refused only if the table itself refuses it.
void ColumnAttributesTable::Insert(const std::int32_t& objKey, const std::int32_t& colKey, const std::wstring& attType,
                                   const std::wstring& valuesJson)
{
    StatementText sql = NewStatementText();
    sql << L"INSERT INTO " << Table{L"qv_column_attributes"} << L"\n"
        << L"(ca_obj_key, ca_col_key, ca_att_type, ca_att_values_json)\n"
        << L"VALUES (\n"
        << objKey << L",\n"
        << colKey << L",\n"
        << Literal{attType} << L",\n"
        << Literal{valuesJson} << L"\n)";
    RunStatement(GetStatement(), sql.Finish());
}

// The type is matched as the look-up matches it, so that what GetByObjKeyColKeyAndType finds can be changed.
bool ColumnAttributesTable::UpdateByObjKeyColKeyAndType(std::int32_t objKey, std::int32_t colKey,
                                                        const std::wstring& attType, const std::wstring& valuesJson)
{
    StatementText sql = NewStatementText();
    sql << L"UPDATE " << Table{L"qv_column_attributes"} << L"\n"
        << L" SET ca_att_values_json = " << Literal{valuesJson} << L"\n"
        << L" WHERE ca_obj_key = " << objKey << L" AND ca_col_key = " << colKey << L" AND UPPER(ca_att_type) = UPPER("
        << Literal{attType} << L")";
    // False means no row matched, for example when the type was never inserted for this column.
    return RunChangeStatement(GetStatement(), sql.Finish());
}

// Matches exactly the rows the look-up would find, so a row found by GetByObjKeyColKeyAndType can
// be deleted with the same arguments.
bool ColumnAttributesTable::DeleteByObjKeyColKeyAndType(std::int32_t objKey, std::int32_t colKey,
                                                        const std::wstring& attType)
{
    StatementText sql = NewStatementText();
    sql << L"DELETE FROM " << Table{L"qv_column_attributes"} << L"\n"
        << L" WHERE ca_obj_key = " << objKey << L" AND ca_col_key = " << colKey << L" AND UPPER(ca_att_type) = UPPER("
        << Literal{attType} << L")";
    return RunChangeStatement(GetStatement(), sql.Finish());
}
} // namespace Quorvelant::Dao
