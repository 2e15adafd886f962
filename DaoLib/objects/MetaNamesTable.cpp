/*
 * Builds and runs the SQL for qv_meta_names, where rows are found by object kind or by name, both
 * compared without case through UPPER on each side. Reads start from SelectAll and add a WHERE
 * clause. Updates and deletes go through Change, which finishes the text and returns
 * RunChangeStatement's result. Insert runs through RunStatement and returns nothing.
 */
#include "DaoLib/objects/MetaNamesTable.h"

#include "DaoLib/core/ChangeStatements.h"
#include "DaoLib/core/TableStatements.h"

namespace Quorvelant::Dao
{
MetaNamesTable::MetaNamesTable(RepositoryContext context, std::shared_ptr<Rdbms::IStatement> statement)
    : RepositoryTable(std::move(context), std::move(statement), "MetaNamesTable")
{
}

// Left unfinished so that GetByObject and GetByName can append their WHERE clause, and GetAll
// finishes it as is.
StatementText MetaNamesTable::SelectAll() const
{
    StatementText sql = NewStatementText();
    sql << L"SELECT " << Columns{GetSelectColumnList<MetaNamesTableRow>()} << L" FROM " << Table{L"qv_meta_names"};
    return sql;
}

bool MetaNamesTable::Change(const StatementText& sql)
{
    return RunChangeStatement(GetStatement(), sql.Finish());
}

void MetaNamesTable::Insert(const std::wstring& object, const std::wstring& defaultFlag, const std::wstring& namePrefix,
                            const std::wstring& namePostfix, const std::wstring& name)
{
    StatementText sql = NewStatementText();
    // The argument order matches the column order: object, default flag, prefix, postfix, name.
    sql << L"INSERT INTO " << Table{L"qv_meta_names"}
        << L" (mn_object, mn_default, mn_prefix, mn_postfix, mn_name) VALUES (" << Literal{object} << L", "
        << Literal{defaultFlag} << L", " << Literal{namePrefix} << L", " << Literal{namePostfix} << L", "
        << Literal{name} << L")";
    RunStatement(GetStatement(), sql.Finish());
}

RowSet<MetaNamesTableRow> MetaNamesTable::GetAll()
{
    return RunQuery<MetaNamesTableRow>(GetSharedStatement(), SelectAll().Finish());
}

RowSet<MetaNamesTableRow> MetaNamesTable::GetByObject(const std::wstring& object)
{
    StatementText sql = SelectAll();
    sql << L" WHERE UPPER(mn_object) = UPPER(" << Literal{object} << L")";
    return RunQuery<MetaNamesTableRow>(GetSharedStatement(), sql.Finish());
}

RowSet<MetaNamesTableRow> MetaNamesTable::GetByName(const std::wstring& name)
{
    StatementText sql = SelectAll();
    sql << L" WHERE UPPER(mn_name) = UPPER(" << Literal{name} << L")";
    return RunQuery<MetaNamesTableRow>(GetSharedStatement(), sql.Finish());
}

bool MetaNamesTable::UpdateByName(const std::wstring& name, const std::wstring& object, const std::wstring& defaultFlag,
                                  const std::wstring& namePrefix, const std::wstring& namePostfix)
{
    StatementText sql = NewStatementText();
    // Matches on the name and can move the row to another object kind. mn_name itself is not
    // changed.
    sql << L"UPDATE " << Table{L"qv_meta_names"} << L" SET mn_object = " << Literal{object} << L", mn_default = "
        << Literal{defaultFlag} << L", mn_prefix = " << Literal{namePrefix} << L", mn_postfix = "
        << Literal{namePostfix} << L" WHERE UPPER(mn_name) = UPPER(" << Literal{name} << L")";
    return Change(sql);
}

bool MetaNamesTable::UpdateByObject(const std::wstring& object, const std::wstring& name,
                                    const std::wstring& namePrefix, const std::wstring& namePostfix)
{
    StatementText sql = NewStatementText();
    // Sets the name, prefix and postfix on every row of the object kind, and leaves mn_default as
    // it is.
    sql << L"UPDATE " << Table{L"qv_meta_names"} << L" SET mn_name = " << Literal{name} << L", mn_prefix = "
        << Literal{namePrefix} << L", mn_postfix = " << Literal{namePostfix} << L" WHERE UPPER(mn_object) = UPPER("
        << Literal{object} << L")";
    return Change(sql);
}

bool MetaNamesTable::UpdateNameByObject(const std::wstring& object, const std::wstring& name)
{
    StatementText sql = NewStatementText();
    // Only mn_name changes, on every row whose object kind matches without case.
    sql << L"UPDATE " << Table{L"qv_meta_names"} << L" SET mn_name = " << Literal{name}
        << L" WHERE UPPER(mn_object) = UPPER(" << Literal{object} << L")";
    return Change(sql);
}

bool MetaNamesTable::DeleteByName(const std::wstring& name)
{
    StatementText sql = NewStatementText();
    // Deletes every row whose name matches, ignoring case.
    sql << L"DELETE FROM " << Table{L"qv_meta_names"} << L" WHERE UPPER(mn_name) = UPPER(" << Literal{name} << L")";
    return Change(sql);
}
} // namespace Quorvelant::Dao
