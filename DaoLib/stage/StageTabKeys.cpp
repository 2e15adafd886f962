/*
 * Reads the object key of every stage table.
 */
#include "DaoLib/stage/StageTabKeys.h"

#include "DaoLib/core/StatementText.h"
#include "DaoLib/core/TableStatements.h"

#include <stdexcept>

namespace Quorvelant::Dao
{
StageTabKeys::StageTabKeys(RepositoryContext context, std::shared_ptr<Rdbms::IStatement> statement)
    : RepositoryTable(std::move(context), std::move(statement), "StageTabKeys")
{
}

RowSet<StageTabKeyRow> StageTabKeys::GetAll()
{
    StatementText sql(GetTablePrefix(), GetStatementTerminator());
    // There is no WHERE or ORDER BY: each qv_stage_tab row gives one key, in whatever order the
    // database returns.
    sql << L"SELECT " << Columns{GetSelectColumnList<StageTabKeyRow>()} << L"\n"
        << L"FROM " << Table{L"qv_stage_tab"} << L"\n";
    return RunQuery<StageTabKeyRow>(GetSharedStatement(), sql.Finish());
}
} // namespace Quorvelant::Dao
