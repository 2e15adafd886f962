#include "DaoLib/attributes/ViewReplTable.h"

#include "DaoLib/core/TableStatements.h"

#include <stdexcept>

namespace Quorvelant::Dao
{
ViewReplTable::ViewReplTable(Rdbms::IMetadataRepository* repositoryIn, std::shared_ptr<Rdbms::IStatement> statementIn)
    : repository(repositoryIn), statement(std::move(statementIn))
{
    if (!repository || !statement)
        throw std::invalid_argument("ViewReplTable needs a repository and a statement");
}

RowSet<ViewReplTableRow> ViewReplTable::GetByObjKey(std::int32_t objKey)
{
    return GetWhere(L"WHERE vr_obj_key = ", objKey);
}

RowSet<ViewReplTableRow> ViewReplTable::GetByReplKey(std::int32_t replKey)
{
    return GetWhere(L"WHERE vr_repl_key = ", replKey);
}

RowSet<ViewReplTableRow> ViewReplTable::GetWhere(const wchar_t* condition, std::int32_t key)
{
    StatementText sql(repository->GetTablePrefix(), repository->GetStatementTerminator());
    sql << L"SELECT " << Columns{GetSelectColumnList<ViewReplTableRow>()} << L"\n"
        << L"FROM " << Table{L"qv_view_repl"} << L"\n"
        << condition << key;
    return RunQuery<ViewReplTableRow>(statement, sql.Finish());
}
} // namespace Quorvelant::Dao
