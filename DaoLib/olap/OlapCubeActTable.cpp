/*
 * Finds OLAP cube actions by object name and action name, matching both without regard to letter
 * case, and returns the rows read on the shared statement.
 */
#include "DaoLib/olap/OlapCubeActTable.h"

#include "DaoLib/core/TableStatements.h"

namespace Quorvelant::Dao
{
OlapCubeActTable::OlapCubeActTable(RepositoryContext context, std::shared_ptr<Rdbms::IStatement> statement)
    : RepositoryTable(std::move(context), std::move(statement), "OlapCubeActTable")
{
}

RowSet<OlapCubeActTableRow> OlapCubeActTable::GetByObjNameAndActionName(const std::wstring& objName,
                                                                        const std::wstring& actionName)
{
    StatementText sql = NewStatementText();
    // The object key comes from a subquery on qv_obj_object compared with "=", so at most one
    // object may carry the name in any letter case. oca_name is cast to varchar(4000) before
    // UPPER.
    sql << L"SELECT " << Columns{GetSelectColumnList<OlapCubeActTableRow>()} << L"\nFROM " << Table{L"qv_olap_cube_act"}
        << L"\nWHERE oca_obj_key = (\n    SELECT oo_obj_key\n    FROM " << Table{L"qv_obj_object"}
        << L"\n    WHERE UPPER(oo_name) = UPPER(" << Literal{objName}
        << L")\n)\nAND UPPER(CAST(oca_name as varchar(4000))) = UPPER(" << Literal{actionName} << L")";
    return RunQuery<OlapCubeActTableRow>(GetSharedStatement(), sql.Finish());
}
} // namespace Quorvelant::Dao
