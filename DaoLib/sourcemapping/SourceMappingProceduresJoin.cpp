/*
 * Lists a parent's source mappings, each with the type and name of its build object and of its
 * update object. qv_obj_object is joined twice under the aliases obj_build and obj_update, which
 * the row's column names carry. The left outer joins keep a mapping whose build or update key
 * matches no object, with NULLs on that side.
 */
#include "DaoLib/sourcemapping/SourceMappingProceduresJoin.h"

#include "DaoLib/core/TableStatements.h"

namespace Quorvelant::Dao
{
SourceMappingProceduresJoin::SourceMappingProceduresJoin(RepositoryContext context,
                                                         std::shared_ptr<Rdbms::IStatement> statement)
    : RepositoryTable(std::move(context), std::move(statement), "SourceMappingProceduresJoin")
{
}

RowSet<SourceMappingProceduresJoinRow> SourceMappingProceduresJoin::GetProceduresForParent(std::int32_t parentObjKey)
{
    StatementText sql = NewStatementText();
    sql << L"SELECT " << Columns{GetSelectColumnList<SourceMappingProceduresJoinRow>()} << L"\nFROM "
        << Table{L"qv_source_mapping_tab"} << L"\nLEFT OUTER JOIN " << Table{L"qv_obj_object"}
        << L" obj_build\nON obj_build.oo_obj_key = smt_build_key\nLEFT OUTER JOIN " << Table{L"qv_obj_object"}
        << L" obj_update\nON obj_update.oo_obj_key = smt_update_key\nWHERE smt_parent_obj_key = " << parentObjKey;
    return RunQuery<SourceMappingProceduresJoinRow>(GetSharedStatement(), sql.Finish());
}
} // namespace Quorvelant::Dao
