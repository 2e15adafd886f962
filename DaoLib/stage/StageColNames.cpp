/*
 * Finds, for one stage table, the columns loaded from a named source column, each with its stage
 * table's object type and name.
 */
#include "DaoLib/stage/StageColNames.h"

#include "DaoLib/core/StatementText.h"
#include "DaoLib/core/TableStatements.h"

#include <stdexcept>

namespace Quorvelant::Dao
{
StageColNames::StageColNames(RepositoryContext context, std::shared_ptr<Rdbms::IStatement> statement)
    : RepositoryTable(std::move(context), std::move(statement), "StageColNames")
{
}

RowSet<StageColNameRow> StageColNames::GetBySourceColumn(std::int32_t objKey, const std::wstring& sourceColumn)
{
    StatementText sql(GetTablePrefix(), GetStatementTerminator());
    // The three-table join ties each column to its stage table and that table's object row; the
    // source column matches ignoring letter case, so 'Cust_Id' finds 'CUST_ID'.
    sql << L"SELECT " << Columns{GetSelectColumnList<StageColNameRow>()} << L"\n"
        << L"FROM " << Table{L"qv_stage_col"} << L", " << Table{L"qv_stage_tab"} << L", " << Table{L"qv_obj_object"}
        << L"\n"
        << L"WHERE UPPER(sc_src_column) = UPPER(" << Literal{sourceColumn} << L")\n"
        << L"AND sc_obj_key = st_obj_key\n"
        << L"AND st_obj_key = oo_obj_key\n"
        << L"AND sc_obj_key = " << objKey;
    return RunQuery<StageColNameRow>(GetSharedStatement(), sql.Finish());
}
} // namespace Quorvelant::Dao
