/*
 * Reads a parent object's columns together with the source mapping column rows that feed them.
 * SelectInParentOrder writes the shared SELECT, FROM, column join and ORDER BY, and takes the
 * extra joins and WHERE from a callback. GetByMappingKey and GetByTableName each supply one such
 * callback. Rows come back through RunPrefixedQuery, which binds the parent's columns under the
 * type's prefix.
 */
#include "DaoLib/sourcemapping/SourceMappingWithParentColJoin.h"

#include "DaoLib/core/PrefixedRowSet.h"
#include "DaoLib/core/TableStatements.h"
#include "rdbms/ObjectTypeTables.h"

namespace Quorvelant::Dao
{
SourceMappingWithParentColJoin::SourceMappingWithParentColJoin(RepositoryContext context,
                                                               std::shared_ptr<Rdbms::IStatement> statement)
    : RepositoryTable(std::move(context), std::move(statement), "SourceMappingWithParentColJoin")
{
}

// The column table and prefix come from the fixed object-type tables only, since both go into the statement
// unquoted.
RowSet<SourceMappingWithParentColJoinRow>
SourceMappingWithParentColJoin::SelectInParentOrder(int parentObjectType, const wchar_t* columnJoin,
                                                    const std::function<void(StatementText&)>& joinsAndWhere)
{
    // Example: if the type's prefix were pc, the statement joins on pc_col_key and orders by
    // pc_order.
    const auto [table, prefix] = Rdbms::GetMetaColTableNameAndColumnPrefix(parentObjectType);
    const wchar_t* p = prefix.c_str();
    StatementText sql = NewStatementText();
    sql << L"SELECT " << Columns{GetPrefixedSelectColumnList<SourceMappingWithParentColJoinRow>(prefix)} << L"\nFROM "
        << Table{table.c_str()} << L"\n"
        << columnJoin << L" " << Table{L"qv_source_mapping_col"} << L"\nON " << p << L"_col_key = smc_parent_col_key\n";
    // The callback runs between the ON line and ORDER BY, so it may add joins and a WHERE but
    // nothing that has to come after ORDER BY.
    joinsAndWhere(sql);
    sql << L"\nORDER BY " << p << L"_order";
    return RunPrefixedQuery<SourceMappingWithParentColJoinRow>(GetSharedStatement(), sql.Finish(), prefix);
}

RowSet<SourceMappingWithParentColJoinRow> SourceMappingWithParentColJoin::GetByMappingKey(int parentObjectType,
                                                                                          std::int32_t mappingKey)
{
    // qv_obj_object is outer-joined so that columns whose source table is no repository object
    // still come back, with oo_type_key NULL.
    return SelectInParentOrder(parentObjectType, L"LEFT OUTER JOIN", [&](StatementText& sql) {
        sql << L"LEFT OUTER JOIN " << Table{L"qv_obj_object"}
            << L"\nON oo_name = smc_src_table\nWHERE smc_source_mapping_key = " << mappingKey;
    });
}

RowSet<SourceMappingWithParentColJoinRow> SourceMappingWithParentColJoin::GetByTableName(int parentObjectType,
                                                                                         const std::wstring& tableName)
{
    // Also joins the tab row to find the mapping by its table name; both sides are upper-cased so
    // the match ignores case.
    return SelectInParentOrder(parentObjectType, L"JOIN", [&](StatementText& sql) {
        sql << L"JOIN " << Table{L"qv_source_mapping_tab"}
            << L"\nON smt_source_mapping_key = smc_source_mapping_key\nLEFT OUTER JOIN " << Table{L"qv_obj_object"}
            << L"\nON oo_name = smc_src_table\nWHERE UPPER(smt_table_name) = UPPER(" << Literal{tableName} << L")";
    });
}
} // namespace Quorvelant::Dao
