/*
 * Looks up rows of qv_meta_tables by name, building the SELECT from MetaTablesTableRow's column
 * list and running it on the shared statement.
 */
#include "DaoLib/objects/MetaTablesTable.h"

#include "DaoLib/core/TableStatements.h"

namespace Quorvelant::Dao
{
MetaTablesTable::MetaTablesTable(RepositoryContext context, std::shared_ptr<Rdbms::IStatement> statement)
    : RepositoryTable(std::move(context), std::move(statement), "MetaTablesTable")
{
}

RowSet<MetaTablesTableRow> MetaTablesTable::GetByName(const std::wstring& name)
{
    StatementText sql = NewStatementText();
    // UPPER on both sides makes "abc" find "ABC"; the set may hold several rows or none.
    sql << L"SELECT " << Columns{GetSelectColumnList<MetaTablesTableRow>()} << L" FROM " << Table{L"qv_meta_tables"}
        << L" WHERE UPPER(mt_name) = UPPER(" << Literal{name} << L")";
    return RunQuery<MetaTablesTableRow>(GetSharedStatement(), sql.Finish());
}
} // namespace Quorvelant::Dao
