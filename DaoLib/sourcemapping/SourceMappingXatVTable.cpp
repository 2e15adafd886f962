/*
 * Snapshots and reads rows of qv_source_mapping_xat_v. CopyToVersionText builds the snapshot
 * INSERT ... SELECT. CopyToVersionByParentObjKey runs that text alone, and
 * SourceMappingVersionCopies runs it together with the other three tables' texts. GetByVersionNo
 * reads a snapshot back.
 */
#include "DaoLib/sourcemapping/SourceMappingXatVTable.h"

#include "DaoLib/core/TableStatements.h"

namespace Quorvelant::Dao
{
SourceMappingXatVTable::SourceMappingXatVTable(RepositoryContext context, std::shared_ptr<Rdbms::IStatement> statement)
    : RepositoryTable(std::move(context), std::move(statement), "SourceMappingXatVTable")
{
}

std::wstring SourceMappingXatVTable::CopyToVersionText(std::int32_t versionNo, std::int32_t parentObjKey) const
{
    StatementText sql = NewStatementText();
    // The target list is the version row's, which starts with smx_version_no, so versionNo fills
    // that column and the live columns follow.
    sql << L"INSERT INTO " << Table{L"qv_source_mapping_xat_v"} << L" ("
        << Columns{GetSelectColumnList<SourceMappingXatVTableRow>()} << L")\nSELECT " << versionNo << L", "
        << Columns{GetSelectColumnList<SourceMappingXatTableRow>()};
    // The xat table has no parent key, so its rows are chosen through the tab table: every mapping
    // whose smt_parent_obj_key is the given parent.
    sql << L"\nFROM " << Table{L"qv_source_mapping_xat"}
        << L" WHERE smx_source_mapping_key IN\n(SELECT smt_source_mapping_key FROM " << Table{L"qv_source_mapping_tab"}
        << L" WHERE smt_parent_obj_key = " << parentObjKey << L")";
    return sql.Finish();
}

void SourceMappingXatVTable::CopyToVersionByParentObjKey(std::int32_t versionNo, std::int32_t parentObjKey)
{
    RunStatement(GetStatement(), CopyToVersionText(versionNo, parentObjKey));
}

RowSet<SourceMappingXatVTableRow> SourceMappingXatVTable::GetByVersionNo(std::int32_t versionNo)
{
    StatementText sql = NewStatementText();
    sql << L"SELECT " << Columns{GetSelectColumnList<SourceMappingXatVTableRow>()} << L"\nFROM "
        << Table{L"qv_source_mapping_xat_v"} << L"\nWHERE smx_version_no = " << versionNo;
    return RunQuery<SourceMappingXatVTableRow>(GetSharedStatement(), sql.Finish());
}
} // namespace Quorvelant::Dao
