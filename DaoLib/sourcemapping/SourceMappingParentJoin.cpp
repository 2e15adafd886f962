/*
 * Queries and changes parents' source mappings: it adds a parent column to each of a parent's
 * mappings, and finds mapping headers with their parent objects by mapping key, table name, short
 * name, parent key or source column. SelectParents holds the shared start of the four
 * single-condition lookups.
 */
#include "DaoLib/sourcemapping/SourceMappingParentJoin.h"

#include "DaoLib/core/TableStatements.h"

namespace Quorvelant::Dao
{
SourceMappingParentJoin::SourceMappingParentJoin(RepositoryContext context,
                                                 std::shared_ptr<Rdbms::IStatement> statement)
    : RepositoryTable(std::move(context), std::move(statement), "SourceMappingParentJoin")
{
}

// One row per mapping header of the parent; only mappingKey's row gets the source table and
// column, the rest get ''. Parent 42 with mappings 10 and 11 and mappingKey 10 gives (10, col,
// table, column) and (11, col, '', ''); a parent without headers gets no rows.
bool SourceMappingParentJoin::AddColumnToAllMappings(std::int32_t mappingKey, std::int32_t parentObjKey,
                                                     std::int32_t parentColKey, const std::wstring& sourceTable,
                                                     const std::wstring& sourceColumn)
{
    StatementText sql = NewStatementText();
    sql << L"INSERT INTO " << Table{L"qv_source_mapping_col"}
        << L" (smc_source_mapping_key, smc_parent_col_key, smc_src_table, smc_src_column)\nSELECT "
           L"smt_source_mapping_key, "
        << parentColKey << L",\nCASE smt_source_mapping_key WHEN " << mappingKey << L" THEN " << Literal{sourceTable}
        << L" ELSE '' END,\nCASE smt_source_mapping_key WHEN " << mappingKey << L" THEN " << Literal{sourceColumn}
        << L" ELSE '' END\nFROM " << Table{L"qv_source_mapping_tab"} << L"\nWHERE smt_parent_obj_key = "
        << parentObjKey;
    return RunChange(sql.Finish());
}

// Ends with WHERE, so each caller appends exactly one condition before Finish.
StatementText SourceMappingParentJoin::SelectParents() const
{
    StatementText sql = NewStatementText();
    sql << L"SELECT " << Columns{GetSelectColumnList<SourceMappingParentJoinRow>()} << L"\nFROM "
        << Table{L"qv_source_mapping_tab"} << L"\nJOIN " << Table{L"qv_obj_object"}
        << L"\nON smt_parent_obj_key = oo_obj_key\nWHERE ";
    return sql;
}

RowSet<SourceMappingParentJoinRow> SourceMappingParentJoin::GetParentByMappingKey(std::int32_t mappingKey)
{
    StatementText sql = SelectParents();
    sql << L"smt_source_mapping_key = " << mappingKey;
    return RunQuery<SourceMappingParentJoinRow>(GetSharedStatement(), sql.Finish());
}

RowSet<SourceMappingParentJoinRow> SourceMappingParentJoin::GetParentByTableName(const std::wstring& tableName)
{
    StatementText sql = SelectParents();
    sql << L"smt_table_name = " << Literal{tableName};
    return RunQuery<SourceMappingParentJoinRow>(GetSharedStatement(), sql.Finish());
}

RowSet<SourceMappingParentJoinRow> SourceMappingParentJoin::GetParentByShortName(const std::wstring& shortName)
{
    StatementText sql = SelectParents();
    sql << L"smt_short_name = " << Literal{shortName};
    return RunQuery<SourceMappingParentJoinRow>(GetSharedStatement(), sql.Finish());
}

RowSet<SourceMappingParentJoinRow> SourceMappingParentJoin::GetParentByParentObjKey(std::int32_t parentObjKey)
{
    StatementText sql = SelectParents();
    sql << L"smt_parent_obj_key = " << parentObjKey;
    return RunQuery<SourceMappingParentJoinRow>(GetSharedStatement(), sql.Finish());
}

// Compares source table and column without regard to case; DISTINCT drops the repeats that several
// matching columns of one mapping would produce.
RowSet<SourceMappingParentJoinRow> SourceMappingParentJoin::GetParentsBySourceColumn(const std::wstring& sourceTable,
                                                                                     const std::wstring& sourceColumn)
{
    StatementText sql = NewStatementText();
    sql << L"SELECT DISTINCT " << Columns{GetSelectColumnList<SourceMappingParentJoinRow>()} << L"\nFROM "
        << Table{L"qv_source_mapping_tab"} << L"\nJOIN " << Table{L"qv_obj_object"}
        << L"\nON smt_parent_obj_key = oo_obj_key\nJOIN " << Table{L"qv_source_mapping_col"}
        << L"\nON smc_source_mapping_key = smt_source_mapping_key\nWHERE UPPER(smc_src_table) = UPPER("
        << Literal{sourceTable} << L") AND UPPER(smc_src_column) = UPPER(" << Literal{sourceColumn} << L")";
    return RunQuery<SourceMappingParentJoinRow>(GetSharedStatement(), sql.Finish());
}
} // namespace Quorvelant::Dao
