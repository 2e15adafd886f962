/*
 * Finds a measure group in qv_olap_mgp by the case-insensitive names of its object and of the
 * group itself, casting om_name to varchar(4000) before UPPER on every database.
 */
#include "DaoLib/olap/OlapMgpTable.h"

#include "DaoLib/core/TableStatements.h"

namespace Quorvelant::Dao
{
// Registers the table with RepositoryTable under the name OlapMgpTable.
OlapMgpTable::OlapMgpTable(RepositoryContext context, std::shared_ptr<Rdbms::IStatement> statement)
    : RepositoryTable(std::move(context), std::move(statement), "OlapMgpTable")
{
}

// The object sub-select must give at most one key; if no object has the name, no rows come back.
RowSet<OlapMgpTableRow> OlapMgpTable::GetByObjNameAndMgpName(const std::wstring& objName, const std::wstring& mgpName)
{
    StatementText sql = NewStatementText();
    sql << L"SELECT " << Columns{GetSelectColumnList<OlapMgpTableRow>()} << L"\nFROM " << Table{L"qv_olap_mgp"}
        << L"\nWHERE om_obj_key = (\n    SELECT oo_obj_key\n    FROM " << Table{L"qv_obj_object"}
        << L"\n    WHERE UPPER(oo_name) = UPPER(" << Literal{objName}
        << L")\n)\nAND UPPER(CAST(om_name as varchar(4000))) = UPPER(" << Literal{mgpName} << L")";
    return RunQuery<OlapMgpTableRow>(GetSharedStatement(), sql.Finish());
}
} // namespace Quorvelant::Dao
