/*
 * Reads the qv_cube_hie hierarchies of one cube whose name matches a LIKE pattern, optionally
 * narrowed to one dimension.
 */
#include "DaoLib/olap/CubeHieTable.h"

#include "DaoLib/core/TableStatements.h"

namespace Quorvelant::Dao
{
CubeHieTable::CubeHieTable(RepositoryContext context, std::shared_ptr<Rdbms::IStatement> statement)
    : RepositoryTable(std::move(context), std::move(statement), "CubeHieTable")
{
}

RowSet<CubeHieTableRow> CubeHieTable::GetByObjKeyNameLikeAndDimKey(std::int32_t objKey, const std::wstring& pattern,
                                                                   const std::optional<std::int32_t>& dimKey)
{
    StatementText sql = NewStatementText();
    sql << L"SELECT " << Columns{GetSelectColumnList<CubeHieTableRow>()} << L"\nFROM " << Table{L"qv_cube_hie"}
        << L"\nWHERE ch_obj_key = " << objKey << L"\nAND ch_name LIKE " << Literal{pattern};
    // Without dimKey there is no dimension filter, so hierarchies of every dimension of the cube
    // match. With 7, the query adds ch_dim_key = 7.
    if (dimKey)
        sql << L"\nAND ch_dim_key = " << *dimKey;
    return RunQuery<CubeHieTableRow>(GetSharedStatement(), sql.Finish());
}
} // namespace Quorvelant::Dao
