/*
 * Fills and reads qv_source_mapping_tab_v, which holds version-numbered copies of source-mapping
 * header rows. CopyToVersionText builds one INSERT ... SELECT that snapshots every header of a
 * parent under a version number, and CopyToVersionByParentObjKey runs it on the table's own
 * statement. The three getters select version rows by version, by version and parent, or by parent
 * across all versions, through the shared statement.
 */
#include "DaoLib/sourcemapping/SourceMappingTabVTable.h"

#include "DaoLib/core/TableStatements.h"

namespace Quorvelant::Dao
{
SourceMappingTabVTable::SourceMappingTabVTable(RepositoryContext context, std::shared_ptr<Rdbms::IStatement> statement)
    : RepositoryTable(std::move(context), std::move(statement), "SourceMappingTabVTable")
{
}

std::wstring SourceMappingTabVTable::CopyToVersionText(std::int32_t versionNo, std::int32_t parentObjKey) const
{
    StatementText sql = NewStatementText();
    // The INSERT pairs columns by position, so the version row's column list must be the version
    // number followed by the header columns in the header row's order; if the two lists drift
    // apart, values land in the wrong columns or the insert fails.
    sql << L"INSERT INTO " << Table{L"qv_source_mapping_tab_v"} << L" ("
        << Columns{GetSelectColumnList<SourceMappingTabVTableRow>()} << L")\nSELECT " << versionNo << L", "
        << Columns{GetSelectColumnList<SourceMappingTabTableRow>()};
    // Numbers are written into the text rather than bound: version 3 and parent 42 give SELECT 3,
    // ... WHERE smt_parent_obj_key = 42, copying every header of parent 42, or no row when it has
    // none.
    sql << L"\nFROM " << Table{L"qv_source_mapping_tab"} << L" WHERE smt_parent_obj_key = " << parentObjKey;
    return sql.Finish();
}

void SourceMappingTabVTable::CopyToVersionByParentObjKey(std::int32_t versionNo, std::int32_t parentObjKey)
{
    // Nothing is returned, so a parent without headers inserts zero rows with no sign to the
    // caller.
    RunStatement(GetStatement(), CopyToVersionText(versionNo, parentObjKey));
}

RowSet<SourceMappingTabVTableRow> SourceMappingTabVTable::GetByVersionNo(std::int32_t versionNo)
{
    StatementText sql = NewStatementText();
    sql << L"SELECT " << Columns{GetSelectColumnList<SourceMappingTabVTableRow>()} << L"\nFROM "
        << Table{L"qv_source_mapping_tab_v"} << L"\nWHERE smt_version_no = " << versionNo;
    return RunQuery<SourceMappingTabVTableRow>(GetSharedStatement(), sql.Finish());
}

RowSet<SourceMappingTabVTableRow> SourceMappingTabVTable::GetByVersionNoAndParentObjKey(std::int32_t versionNo,
                                                                                        std::int32_t parentObjKey)
{
    StatementText sql = NewStatementText();
    // Both filters are inlined integers, so the query matches only the headers that one parent had
    // at that version.
    sql << L"SELECT " << Columns{GetSelectColumnList<SourceMappingTabVTableRow>()} << L"\nFROM "
        << Table{L"qv_source_mapping_tab_v"} << L"\nWHERE smt_version_no = " << versionNo
        << L"\nAND smt_parent_obj_key = " << parentObjKey;
    return RunQuery<SourceMappingTabVTableRow>(GetSharedStatement(), sql.Finish());
}

RowSet<SourceMappingTabVTableRow> SourceMappingTabVTable::GetByParentObjKey(std::int32_t parentObjKey)
{
    StatementText sql = NewStatementText();
    sql << L"SELECT " << Columns{GetSelectColumnList<SourceMappingTabVTableRow>()} << L"\nFROM "
        << Table{L"qv_source_mapping_tab_v"} << L"\nWHERE smt_parent_obj_key = " << parentObjKey;
    return RunQuery<SourceMappingTabVTableRow>(GetSharedStatement(), sql.Finish());
}
} // namespace Quorvelant::Dao
