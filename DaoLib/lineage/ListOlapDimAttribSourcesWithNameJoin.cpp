/*
 * Finds OLAP dimension attributes whose name column comes from a given source table and column,
 * excluding one object, and returns each with its object's name and type.
 */
#include "DaoLib/lineage/ListOlapDimAttribSourcesWithNameJoin.h"

#include "DaoLib/core/StatementText.h"
#include "DaoLib/core/TableStatements.h"

#include <stdexcept>

namespace Quorvelant::Dao
{
ListOlapDimAttribSourcesWithNameJoin::ListOlapDimAttribSourcesWithNameJoin(RepositoryContext context,
                                                                           std::shared_ptr<Rdbms::IStatement> statement)
    : RepositoryTable(std::move(context), std::move(statement), "ListOlapDimAttribSourcesWithNameJoin")
{
}

RowSet<ListOlapDimAttribSourcesWithNameJoinRow>
ListOlapDimAttribSourcesWithNameJoin::Get(std::int32_t excludedObjKey, const std::wstring& sourceTable,
                                          const std::wstring& sourceColumn)
{
    StatementText sql(GetTablePrefix(), GetStatementTerminator());
    // Only sources joined through oda_name_column_key count, so a source column that an attribute
    // uses in any other role is not found; table and column match ignoring case.
    sql << L"SELECT " << Columns{GetSelectColumnList<ListOlapDimAttribSourcesWithNameJoinRow>()} << L"\n"
        << L"FROM " << Table{L"qv_olap_dim_att_src"} << L", " << Table{L"qv_olap_dim_att"} << L", "
        << Table{L"qv_obj_object"} << L"\n"
        << L"WHERE odas_src_key = oda_name_column_key\n"
        << L"AND oo_obj_key = oda_obj_key\n"
        << L"AND UPPER(odas_table) = UPPER(" << Literal{sourceTable} << L")\n"
        << L"AND UPPER(odas_column) = UPPER(" << Literal{sourceColumn} << L")\n"
        << L"AND odas_obj_key NOT IN (" << excludedObjKey << L")";
    // excludedObjKey applies to odas_obj_key, e.g. 7 yields "NOT IN (7)"; with no ORDER BY the
    // rows are unordered.
    return RunQuery<ListOlapDimAttribSourcesWithNameJoinRow>(GetSharedStatement(), sql.Finish());
}
} // namespace Quorvelant::Dao
