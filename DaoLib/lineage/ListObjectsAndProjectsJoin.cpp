/*
 * Lists each object with a given name together with its projects, their groups and its target. A
 * single query reads qv_obj_object and five left-joined tables.
 */
#include "DaoLib/lineage/ListObjectsAndProjectsJoin.h"

#include "DaoLib/core/StatementText.h"
#include "DaoLib/core/TableStatements.h"

#include <stdexcept>

namespace Quorvelant::Dao
{
ListObjectsAndProjectsJoin::ListObjectsAndProjectsJoin(RepositoryContext context,
                                                       std::shared_ptr<Rdbms::IStatement> statement)
    : RepositoryTable(std::move(context), std::move(statement), "ListObjectsAndProjectsJoin")
{
}

RowSet<ListObjectsAndProjectsJoinRow> ListObjectsAndProjectsJoin::Get(const std::wstring& objectName)
{
    StatementText sql(GetTablePrefix(), GetStatementTerminator());
    // Every join is a LEFT OUTER JOIN, so an object with no project, group or target still gives
    // one row with NULLs in those columns. An object in two projects, each in two groups, gives
    // four rows. Groups are found through opm_project_key, so they appear even without a
    // qv_obj_project row. The name match is case-insensitive.
    sql << L"SELECT " << Columns{GetSelectColumnList<ListObjectsAndProjectsJoinRow>()} << L"\n"
        << L"FROM " << Table{L"qv_obj_object"} << L" oo\n"
        << L"LEFT OUTER JOIN " << Table{L"qv_obj_pro_map"} << L" opm ON opm.opm_obj_key = oo.oo_obj_key\n"
        << L"LEFT OUTER JOIN " << Table{L"qv_obj_project"} << L" op ON op.op_project_key = opm.opm_project_key\n"
        << L"LEFT OUTER JOIN " << Table{L"qv_pro_gro_map"} << L" pgm ON pgm.pgm_project_key = opm.opm_project_key\n"
        << L"LEFT OUTER JOIN " << Table{L"qv_obj_group"} << L" og ON og.og_group_key = pgm.pgm_group_key\n"
        << L"LEFT OUTER JOIN " << Table{L"qv_dbc_target"} << L" dt ON dt.dt_target_key = oo.oo_target_key\n"
        << L"WHERE UPPER(oo.oo_name) = UPPER(" << Literal{objectName} << L")";
    return RunQuery<ListObjectsAndProjectsJoinRow>(GetSharedStatement(), sql.Finish());
}
} // namespace Quorvelant::Dao
