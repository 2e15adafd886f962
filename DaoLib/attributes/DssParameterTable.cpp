/*
 * Reads and changes dss_parameter rows by name, always comparing names with UPPER on both sides,
 * so letter case never matters in a look-up. Value and comments are optional. Insert names only
 * the columns it is given, and an update must set at least one of them. Renaming is guarded inside
 * one statement, and a follow-up count tells "no such parameter" apart from "new name taken".
 */
#include "DaoLib/attributes/DssParameterTable.h"

#include "DaoLib/core/ChangeStatements.h"
#include "DaoLib/core/TableStatements.h"
#include "platform/TextConversion.h"

#include <stdexcept>

namespace Quorvelant::Dao
{
DssParameterTable::DssParameterTable(RepositoryContext context, std::shared_ptr<Rdbms::IStatement> statement)
    : RepositoryTable(std::move(context), std::move(statement), "DssParameterTable")
{
}

// The column list and the value list are built under the same two tests in the same order, so they
// stay paired: name and comments only give (dss_parameter_name, dss_parameter_comments) with two
// values, and the value column is left to the table.
void DssParameterTable::Insert(const std::wstring& name, const std::optional<std::wstring>& value,
                               const std::optional<std::wstring>& comments)
{
    StatementText sql = NewStatementText();
    sql << L"INSERT INTO " << Table{L"dss_parameter"} << L"\n" << L"(dss_parameter_name";
    if (value)
        sql << L", dss_parameter_value";
    if (comments)
        sql << L", dss_parameter_comments";
    // The name is stored as given; nothing checks for a parameter whose name differs only in
    // letter case.
    sql << L")\nVALUES\n(" << Literal{name};
    if (value)
        sql << L", " << Literal{*value};
    if (comments)
        sql << L", " << Literal{*comments};
    sql << L")";
    RunStatement(GetStatement(), sql.Finish());
}

RowSet<DssParameterTableRow> DssParameterTable::GetAll()
{
    StatementText sql = NewStatementText();
    sql << L"SELECT " << Columns{GetSelectColumnList<DssParameterTableRow>()} << L"\n"
        << L"FROM " << Table{L"dss_parameter"} << L"\n"
        << L"ORDER BY dss_parameter_name";
    return RunQuery<DssParameterTableRow>(GetSharedStatement(), sql.Finish());
}

// Returns every row whose name matches in any letter case, as a RowSet rather than one row.
RowSet<DssParameterTableRow> DssParameterTable::GetByName(const std::wstring& name)
{
    StatementText sql = NewStatementText();
    sql << L"SELECT " << Columns{GetSelectColumnList<DssParameterTableRow>()} << L"\n"
        << L"FROM " << Table{L"dss_parameter"} << L"\n"
        << L"WHERE UPPER(dss_parameter_name) = UPPER(" << Literal{name} << L")";
    return RunQuery<DssParameterTableRow>(GetSharedStatement(), sql.Finish());
}

bool DssParameterTable::UpdateValueAndCommentsByName(const std::wstring& name, const std::optional<std::wstring>& value,
                                                     const std::optional<std::wstring>& comments)
{
    // Checked before any text is written, since a SET with no assignment would not be a valid
    // statement.
    if (!value && !comments)
        throw std::invalid_argument("Updating parameter [" + Platform::WideToUtf8(name)
                                    + "] needs a value or comments");
    StatementText sql = NewStatementText();
    sql << L"UPDATE " << Table{L"dss_parameter"} << L" SET\n";
    if (value)
        sql << L"dss_parameter_value = " << Literal{*value};
    if (comments)
        sql << (value ? L", " : L"") << L"dss_parameter_comments = " << Literal{*comments};
    sql << L"\nWHERE UPPER(dss_parameter_name) = UPPER(" << Literal{name} << L")";
    return RunChangeStatement(GetStatement(), sql.Finish());
}

// The rename runs only while no other parameter has the new name, in the same statement, so that two
// parameters never end up under one name; a change of letter case alone is a rename of the same parameter.
bool DssParameterTable::UpdateNameByName(const std::wstring& name, const std::wstring& newName)
{
    StatementText sql = NewStatementText();
    sql << L"UPDATE " << Table{L"dss_parameter"} << L" SET " << L"    dss_parameter_name = " << Literal{newName} << L" "
        << L"WHERE UPPER(dss_parameter_name) = UPPER(" << Literal{name} << L")" << L" AND NOT EXISTS (SELECT 1 FROM "
        << Table{L"dss_parameter"} << L" WHERE UPPER(dss_parameter_name) = UPPER(" << Literal{newName} << L")"
        << L" AND UPPER(dss_parameter_name) <> UPPER(" << Literal{name} << L"))";
    // True means the row was renamed; false leaves two cases, told apart by the count below.
    if (RunChangeStatement(GetStatement(), sql.Finish()))
        return true;
    // Nothing changed: either no parameter has the name, or another one has the new name.
    StatementText exists = NewStatementText();
    exists << L"SELECT COUNT(*) FROM " << Table{L"dss_parameter"} << L" WHERE UPPER(dss_parameter_name) = UPPER("
           << Literal{name} << L")";
    // Renaming A to B while b exists changes nothing and A counts 1, so this throws; renaming a
    // name no row has counts 0 and gives false.
    if (ReadNumber(GetStatement(), exists.Finish()) > 0)
        throw std::runtime_error("Parameter [" + Platform::WideToUtf8(name) + "] cannot be renamed to ["
                                 + Platform::WideToUtf8(newName) + "]: a parameter of that name exists");
    return false;
}

// False means no parameter had the name in any letter case.
bool DssParameterTable::DeleteByName(const std::wstring& name)
{
    StatementText sql = NewStatementText();
    sql << L"DELETE FROM " << Table{L"dss_parameter"} << L" " << L"WHERE UPPER(dss_parameter_name) = UPPER("
        << Literal{name} << L")";
    return RunChangeStatement(GetStatement(), sql.Finish());
}
} // namespace Quorvelant::Dao
