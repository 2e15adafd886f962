/*
 * Lists the source columns of every mapping whose table name matches in any letter case, each with
 * the object type of its source table. The inner join drops mappings without column rows. The left
 * outer join on oo_name = smc_src_table leaves oo_type_key NULL when no object has that name.
 */
#include "DaoLib/sourcemapping/SourceMappingSourceCol.h"

#include "DaoLib/core/TableStatements.h"

namespace Quorvelant::Dao
{
SourceMappingSourceCol::SourceMappingSourceCol(RepositoryContext context, std::shared_ptr<Rdbms::IStatement> statement)
    : RepositoryTable(std::move(context), std::move(statement), "SourceMappingSourceCol")
{
}

RowSet<SourceMappingSourceColRow> SourceMappingSourceCol::GetByTableName(const std::wstring& tableName)
{
    StatementText sql = NewStatementText();
    sql << L"SELECT " << Columns{GetSelectColumnList<SourceMappingSourceColRow>()} << L"\nFROM "
        << Table{L"qv_source_mapping_tab"} << L"\nJOIN " << Table{L"qv_source_mapping_col"}
        << L"\nON smt_source_mapping_key = smc_source_mapping_key\nLEFT OUTER JOIN " << Table{L"qv_obj_object"}
        << L"\nON oo_name = smc_src_table\nWHERE UPPER(smt_table_name) = UPPER(" << Literal{tableName} << L")";
    return RunQuery<SourceMappingSourceColRow>(GetSharedStatement(), sql.Finish());
}
} // namespace Quorvelant::Dao
