/*
 * Lists the distinct source tables that feed one stage table's columns and match a repository
 * object by name.
 */
#include "DaoLib/stage/StageColSourceTables.h"

#include "DaoLib/core/StatementText.h"
#include "DaoLib/core/TableStatements.h"

#include <stdexcept>

namespace Quorvelant::Dao
{
StageColSourceTables::StageColSourceTables(RepositoryContext context, std::shared_ptr<Rdbms::IStatement> statement)
    : RepositoryTable(std::move(context), std::move(statement), "StageColSourceTables")
{
}

RowSet<StageColSourceTableRow> StageColSourceTables::GetByObjKey(std::int32_t objKey)
{
    StatementText sql(GetTablePrefix(), GetStatementTerminator());
    // DISTINCT folds the many columns drawn from one source table into one row; the inner join
    // drops a source table that has no object of that name in any letter case.
    sql << L"SELECT DISTINCT " << Columns{GetSelectColumnList<StageColSourceTableRow>()} << L"\n"
        << L"FROM " << Table{L"qv_stage_col"} << L"\n"
        << L"JOIN " << Table{L"qv_obj_object"} << L"\n"
        << L"  ON UPPER(oo_name) = UPPER(sc_src_table)\n"
        << L"WHERE sc_obj_key = " << objKey << L"\n";
    return RunQuery<StageColSourceTableRow>(GetSharedStatement(), sql.Finish());
}
} // namespace Quorvelant::Dao
