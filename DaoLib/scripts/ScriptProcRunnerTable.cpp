#include "DaoLib/scripts/ScriptProcRunnerTable.h"

#include "DaoLib/core/TableStatements.h"

#include <optional>
#include <stdexcept>

namespace Quorvelant::Dao
{
ScriptProcRunnerTable::ScriptProcRunnerTable(RepositoryContext context, std::shared_ptr<Rdbms::IStatement> statement)
    : RepositoryTable(std::move(context), std::move(statement), "ScriptProcRunnerTable")
{
}

// A second runner row is read and dropped, not an error.
ScriptProcRunnerTableRow ScriptProcRunnerTable::Get()
{
    StatementText sql = NewStatementText();
    sql << L"SELECT " << Columns{GetSelectColumnList<ScriptProcRunnerTableRow>()} << L"\n"
        << L"FROM " << Table{L"qv_table_attributes"} << L" \n"
        << L"WHERE ta_type = 'R' AND ta_obj_key = 0";
    std::optional<ScriptProcRunnerTableRow> first;
    for (ScriptProcRunnerTableRow& row : RunQuery<ScriptProcRunnerTableRow>(GetSharedStatement(), sql.Finish()))
    {
        if (!first)
            first = row;
    }
    return first ? *first : ScriptProcRunnerTableRow();
}

// The new row is built, and its values checked, before the old one goes; delete and insert then run as one
// unit, so that a failed insert leaves the old settings in place.
void ScriptProcRunnerTable::Save(const ScriptProcRunnerTableRow& row)
{
    if (row.IsEmpty())
    {
        RunStatement(GetStatement(), DeleteText());
        return;
    }
    const std::wstring insert = InsertText(row);
    RunInOneTransaction(GetStatement(), GetRepositoryType(), GetStatementTerminator(), {DeleteText(), insert});
}

std::wstring ScriptProcRunnerTable::DeleteText() const
{
    StatementText sql = NewStatementText();
    sql << L"DELETE FROM " << Table{L"qv_table_attributes"} << L" \n" << L"WHERE ta_type = 'R' AND ta_obj_key = 0";
    return sql.Finish();
}

// The value list holds only NULLs, decimal numbers and quoted literals.
std::wstring ScriptProcRunnerTable::InsertText(const ScriptProcRunnerTableRow& row) const
{
    const std::wstring values = row.GetValueList();
    StatementText sql = NewStatementText();
    sql << L"INSERT INTO " << Table{L"qv_table_attributes"} << L" " << L"(ta_obj_key, ta_type, "
        << Columns{GetSelectColumnList<ScriptProcRunnerTableRow>()} << L")\n"
        << L"VALUES (0, 'R', " << values.c_str() << L")";
    return sql.Finish();
}
} // namespace Quorvelant::Dao
