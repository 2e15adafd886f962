/*
 * Writes and reads qv_source_mapping_att_v, where each att row is stored again with a version
 * number in front. CopyToVersionText builds one INSERT ... SELECT over every mapping of a parent
 * object, CopyToVersionByParentObjKey runs it on the table's statement, and GetByVersionNo reads a
 * version back.
 */
#include "DaoLib/sourcemapping/SourceMappingAttVTable.h"

#include "DaoLib/core/TableStatements.h"

namespace Quorvelant::Dao
{
SourceMappingAttVTable::SourceMappingAttVTable(RepositoryContext context, std::shared_ptr<Rdbms::IStatement> statement)
    : RepositoryTable(std::move(context), std::move(statement), "SourceMappingAttVTable")
{
}

// The select list is the version number followed by the live row's columns, which lines up with
// the version row's list because that list puts sma_version_no first; e.g. version 3 and parent 10
// copy each att row of the mappings whose smt_parent_obj_key is 10, each tagged 3.
std::wstring SourceMappingAttVTable::CopyToVersionText(std::int32_t versionNo, std::int32_t parentObjKey) const
{
    StatementText sql = NewStatementText();
    sql << L"INSERT INTO " << Table{L"qv_source_mapping_att_v"} << L" ("
        << Columns{GetSelectColumnList<SourceMappingAttVTableRow>()} << L")\nSELECT " << versionNo << L", "
        << Columns{GetSelectColumnList<SourceMappingAttTableRow>()};
    sql << L"\nFROM " << Table{L"qv_source_mapping_att"}
        << L" WHERE sma_source_mapping_key IN\n(SELECT smt_source_mapping_key FROM " << Table{L"qv_source_mapping_tab"}
        << L" WHERE smt_parent_obj_key = " << parentObjKey << L")";
    return sql.Finish();
}

void SourceMappingAttVTable::CopyToVersionByParentObjKey(std::int32_t versionNo, std::int32_t parentObjKey)
{
    RunStatement(GetStatement(), CopyToVersionText(versionNo, parentObjKey));
}

RowSet<SourceMappingAttVTableRow> SourceMappingAttVTable::GetByVersionNo(std::int32_t versionNo)
{
    StatementText sql = NewStatementText();
    sql << L"SELECT " << Columns{GetSelectColumnList<SourceMappingAttVTableRow>()} << L"\nFROM "
        << Table{L"qv_source_mapping_att_v"} << L"\nWHERE sma_version_no = " << versionNo;
    return RunQuery<SourceMappingAttVTableRow>(GetSharedStatement(), sql.Finish());
}
} // namespace Quorvelant::Dao
