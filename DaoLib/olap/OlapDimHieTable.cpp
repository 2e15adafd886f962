/*
 * Looks up a hierarchy in qv_olap_dim_hie by its own name and by its dimension's name and source
 * table, upper-casing both sides of each comparison.
 */
#include "DaoLib/olap/OlapDimHieTable.h"

#include "DaoLib/core/TableStatements.h"

namespace Quorvelant::Dao
{
// Registers the table with RepositoryTable under the name OlapDimHieTable.
OlapDimHieTable::OlapDimHieTable(RepositoryContext context, std::shared_ptr<Rdbms::IStatement> statement)
    : RepositoryTable(std::move(context), std::move(statement), "OlapDimHieTable")
{
}

// Same shape as the attribute lookup by dimension: the sub-select must give at most one
// od_obj_key, and only the source table is cast to varchar(4000) before UPPER.
RowSet<OlapDimHieTableRow> OlapDimHieTable::GetByDimNameSourceTableAndHieName(const std::wstring& dimName,
                                                                              const std::wstring& sourceTable,
                                                                              const std::wstring& hieName)
{
    StatementText sql = NewStatementText();
    sql << L"SELECT " << Columns{GetSelectColumnList<OlapDimHieTableRow>()} << L"\nFROM " << Table{L"qv_olap_dim_hie"}
        << L"\nWHERE UPPER(odh_hie_name) = UPPER(" << Literal{hieName}
        << L")\nAND odh_obj_key = (\n    SELECT od_obj_key\n    FROM " << Table{L"qv_olap_dim"}
        << L"\n    WHERE UPPER(od_dim_name) = UPPER(" << Literal{dimName}
        << L")\n    AND UPPER(CAST(od_source_table as varchar(4000))) = UPPER(" << Literal{sourceTable} << L")\n)";
    return RunQuery<OlapDimHieTableRow>(GetSharedStatement(), sql.Finish());
}
} // namespace Quorvelant::Dao
