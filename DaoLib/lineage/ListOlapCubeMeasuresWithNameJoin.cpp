/*
 * Finds the OLAP measures whose measure group draws on a given source table and column, skipping
 * one object, and returns each with its group's object name and type.
 */
#include "DaoLib/lineage/ListOlapCubeMeasuresWithNameJoin.h"

#include "DaoLib/core/StatementText.h"
#include "DaoLib/core/TableStatements.h"

#include <stdexcept>

namespace Quorvelant::Dao
{
ListOlapCubeMeasuresWithNameJoin::ListOlapCubeMeasuresWithNameJoin(RepositoryContext context,
                                                                   std::shared_ptr<Rdbms::IStatement> statement)
    : RepositoryTable(std::move(context), std::move(statement), "ListOlapCubeMeasuresWithNameJoin")
{
}

// Table and column are matched ignoring case on both sides; excludedObjKey is written as a bare
// number, e.g. 42 gives "NOT IN (42)", so only that one measure object is left out.
RowSet<ListOlapCubeMeasuresWithNameJoinRow> ListOlapCubeMeasuresWithNameJoin::Get(std::int32_t excludedObjKey,
                                                                                  const std::wstring& sourceTable,
                                                                                  const std::wstring& sourceColumn)
{
    StatementText sql(GetTablePrefix(), GetStatementTerminator());
    sql << L"SELECT " << Columns{GetSelectColumnList<ListOlapCubeMeasuresWithNameJoinRow>()} << L"\n"
        << L"FROM " << Table{L"qv_olap_mgp"} << L", " << Table{L"qv_olap_mgp_mea"} << L", " << Table{L"qv_obj_object"}
        << L"\n"
        << L"WHERE om_obj_key = omm_obj_key\n"
        << L"AND om_obj_key = oo_obj_key\n"
        << L"AND UPPER(om_source_table) = UPPER(" << Literal{sourceTable} << L")\n"
        << L"AND UPPER(omm_source_column) = UPPER(" << Literal{sourceColumn} << L")\n"
        << L"AND omm_obj_key NOT IN (" << excludedObjKey << L")";
    // No ORDER BY, so rows come in whatever order the database returns them.
    return RunQuery<ListOlapCubeMeasuresWithNameJoinRow>(GetSharedStatement(), sql.Finish());
}
} // namespace Quorvelant::Dao
