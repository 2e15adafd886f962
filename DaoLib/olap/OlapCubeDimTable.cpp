/*
 * Reads OLAP cube dimensions from qv_olap_cube_dim in one of two ways: every dimension of an
 * object by key, or those matched by object, OLAP dimension and their own name. Both return the
 * rows read on the shared statement.
 */
#include "DaoLib/olap/OlapCubeDimTable.h"

#include "DaoLib/core/TableStatements.h"

namespace Quorvelant::Dao
{
OlapCubeDimTable::OlapCubeDimTable(RepositoryContext context, std::shared_ptr<Rdbms::IStatement> statement)
    : RepositoryTable(std::move(context), std::move(statement), "OlapCubeDimTable")
{
}

RowSet<OlapCubeDimTableRow> OlapCubeDimTable::GetByObjKey(std::int32_t objKey)
{
    StatementText sql = NewStatementText();
    sql << L"SELECT " << Columns{GetSelectColumnList<OlapCubeDimTableRow>()} << L"\nFROM " << Table{L"qv_olap_cube_dim"}
        << L" WHERE ocd_obj_key = " << objKey;
    return RunQuery<OlapCubeDimTableRow>(GetSharedStatement(), sql.Finish());
}

RowSet<OlapCubeDimTableRow> OlapCubeDimTable::GetByObjNameDimNameAndName(const std::wstring& objName,
                                                                         const std::wstring& dimName,
                                                                         const std::wstring& name)
{
    StatementText sql = NewStatementText();
    // The object and the dimension are found by subqueries compared with "=", so each subquery
    // must yield at most one key. The ocd_name test sits inside the qv_olap_dim subquery and
    // refers to the outer row. For a row whose name differs, the subquery yields nothing and the
    // row is dropped.
    sql << L"SELECT " << Columns{GetSelectColumnList<OlapCubeDimTableRow>()} << L"\nFROM " << Table{L"qv_olap_cube_dim"}
        << L"\nWHERE ocd_obj_key = (\nSELECT oo_obj_key\nFROM " << Table{L"qv_obj_object"}
        << L"\nWHERE UPPER(oo_name) = UPPER(" << Literal{objName}
        << L")\n)\nAND ocd_dim_key = (\n    SELECT od_obj_key\n    FROM " << Table{L"qv_olap_dim"}
        << L"\n    WHERE UPPER(od_dim_name) = UPPER(" << Literal{dimName}
        << L")\n    AND UPPER(CAST(ocd_name AS VARCHAR(4000))) = UPPER(" << Literal{name} << L")\n)";
    return RunQuery<OlapCubeDimTableRow>(GetSharedStatement(), sql.Finish());
}
} // namespace Quorvelant::Dao
