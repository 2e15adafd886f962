/*
 * Snapshots one parent's live source-mapping column rows into qv_source_mapping_col_v under a
 * version number, and reads a version back. CopyToVersionText builds the INSERT ... SELECT, which
 * CopyToVersionByParentObjKey runs on its own.
 */
#include "DaoLib/sourcemapping/SourceMappingColVTable.h"

#include "DaoLib/core/TableStatements.h"

namespace Quorvelant::Dao
{
SourceMappingColVTable::SourceMappingColVTable(RepositoryContext context, std::shared_ptr<Rdbms::IStatement> statement)
    : RepositoryTable(std::move(context), std::move(statement), "SourceMappingColVTable")
{
}

std::wstring SourceMappingColVTable::CopyToVersionText(std::int32_t versionNo, std::int32_t parentObjKey) const
{
    StatementText sql = NewStatementText();
    // The version table's column list starts with smc_version_no, so the literal version number is
    // selected first and the live columns follow in the same order.
    sql << L"INSERT INTO " << Table{L"qv_source_mapping_col_v"} << L" ("
        << Columns{GetSelectColumnList<SourceMappingColVTableRow>()} << L")\nSELECT " << versionNo << L", "
        << Columns{GetSelectColumnList<SourceMappingColTableRow>()};
    // Only rows whose mapping header belongs to the parent are copied; versionNo 3 with
    // parentObjKey 42 selects through smt_parent_obj_key = 42 and stores each row with 3.
    sql << L"\nFROM " << Table{L"qv_source_mapping_col"}
        << L" WHERE smc_source_mapping_key IN\n(SELECT smt_source_mapping_key FROM " << Table{L"qv_source_mapping_tab"}
        << L" WHERE smt_parent_obj_key = " << parentObjKey << L")";
    return sql.Finish();
}

void SourceMappingColVTable::CopyToVersionByParentObjKey(std::int32_t versionNo, std::int32_t parentObjKey)
{
    RunStatement(GetStatement(), CopyToVersionText(versionNo, parentObjKey));
}

RowSet<SourceMappingColVTableRow> SourceMappingColVTable::GetByVersionNo(std::int32_t versionNo)
{
    StatementText sql = NewStatementText();
    // Only the version number filters, so rows of every parent in that version come back.
    sql << L"SELECT " << Columns{GetSelectColumnList<SourceMappingColVTableRow>()} << L"\nFROM "
        << Table{L"qv_source_mapping_col_v"} << L"\nWHERE smc_version_no = " << versionNo;
    return RunQuery<SourceMappingColVTableRow>(GetSharedStatement(), sql.Finish());
}
} // namespace Quorvelant::Dao
