#include "DaoLib/attributes/ViewTabTable.h"

#include "DaoLib/core/TableStatements.h"

#include <stdexcept>

namespace Quorvelant::Dao
{
ViewTabTable::ViewTabTable(Rdbms::IMetadataRepository* repositoryIn, std::shared_ptr<Rdbms::IStatement> statementIn)
    : repository(repositoryIn), statement(std::move(statementIn))
{
    if (!repository || !statement)
        throw std::invalid_argument("ViewTabTable needs a repository and a statement");
}

RowSet<ViewTabTableRow> ViewTabTable::GetByObjKey(std::int32_t objKey)
{
    return GetWhere(L"WHERE vt_obj_key = ", objKey);
}

RowSet<ViewTabTableRow> ViewTabTable::GetWhere(const wchar_t* condition, std::int32_t key)
{
    StatementText sql(repository->GetTablePrefix(), repository->GetStatementTerminator());
    sql << L"SELECT " << Columns{GetSelectColumnList<ViewTabTableRow>()} << L"\n"
        << L"FROM " << Table{L"qv_view_tab"} << L"\n"
        << condition << key;
    return RunQuery<ViewTabTableRow>(statement, sql.Finish());
}
} // namespace Quorvelant::Dao
