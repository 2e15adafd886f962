/*
 * Reads and updates qv_load_tab rows by building each statement as text and handing it to the
 * repository's statement helpers. The row lookups share the SELECT prefix from SelectWhere and add
 * one condition each. The counting calls run a COUNT through ReadNumber, and the update runs
 * through RunStatement. Text keys are put in upper case on both sides, so lookups ignore letter
 * case.
 */
#include "DaoLib/objects/LoadTabTable.h"

#include "DaoLib/core/TableStatements.h"

namespace Quorvelant::Dao
{
LoadTabTable::LoadTabTable(RepositoryContext context, std::shared_ptr<Rdbms::IStatement> statement)
    : RepositoryTable(std::move(context), std::move(statement), "LoadTabTable")
{
}

// Returns a SELECT of the LoadTabTableRow columns that ends in " WHERE ". Each caller must append
// exactly one condition before calling Finish.
StatementText LoadTabTable::SelectWhere() const
{
    StatementText sql = NewStatementText();
    sql << L"SELECT " << Columns{GetSelectColumnList<LoadTabTableRow>()} << L" FROM " << Table{L"qv_load_tab"}
        << L" WHERE ";
    return sql;
}

RowSet<LoadTabTableRow> LoadTabTable::GetByObjKey(std::int32_t objKey)
{
    StatementText sql = SelectWhere();
    // The key is written as a bare number, not a literal. For example, 42 gives "lt_obj_key = 42".
    sql << L"lt_obj_key = " << objKey;
    return RunQuery<LoadTabTableRow>(GetSharedStatement(), sql.Finish());
}

RowSet<LoadTabTableRow> LoadTabTable::GetByTableName(const std::wstring& tableName)
{
    StatementText sql = SelectWhere();
    sql << L"UPPER(lt_table_name) = UPPER(" << Literal{tableName} << L")";
    return RunQuery<LoadTabTableRow>(GetSharedStatement(), sql.Finish());
}

bool LoadTabTable::IsSingleByTableNameAndType(const std::wstring& tableName, const std::wstring& loadType)
{
    StatementText sql = NewStatementText();
    sql << L"SELECT COUNT(lt_obj_key) FROM " << Table{L"qv_load_tab"} << L" WHERE UPPER(lt_table_name) = UPPER("
        << Literal{tableName} << L") AND UPPER(lt_type) = UPPER(" << Literal{loadType} << L")";
    // True only for exactly one match: no matching row and duplicate rows for the name and type
    // both give false.
    return ReadNumber(GetStatement(), sql.Finish()) == 1;
}

// The connection is an object of kind 11 in the repository's own catalogue, under the same prefix.
std::int64_t LoadTabTable::CountByConnectionName(const std::wstring& connectionName)
{
    StatementText sql = NewStatementText();
    sql << L"SELECT COUNT(lt_obj_key) FROM " << Table{L"qv_load_tab"} << L" WHERE lt_connect_key IN ( SELECT "
        << L"oo_obj_key FROM " << Table{L"qv_obj_object"} << L" WHERE UPPER(oo_name) = UPPER("
        << Literal{connectionName} << L") AND oo_type_key = 11)";
    const std::int32_t count = ReadNumber(GetStatement(), sql.Finish());
    // A negative result from ReadNumber is reported as 0. Otherwise the int32 count is widened to
    // the int64 return type.
    return count < 0 ? 0 : count;
}

// Changes both columns of the row with the key in one statement. Nothing tells the caller whether
// a row matched.
void LoadTabTable::UpdateViewAndFromTable(std::int32_t objKey, const std::wstring& viewTable,
                                          const std::wstring& fromTable)
{
    StatementText sql = NewStatementText();
    sql << L"UPDATE " << Table{L"qv_load_tab"} << L" SET lt_view_table = " << Literal{viewTable}
        << L", lt_from_table = " << Literal{fromTable} << L" WHERE lt_obj_key = " << objKey;
    RunStatement(GetStatement(), sql.Finish());
}
} // namespace Quorvelant::Dao
