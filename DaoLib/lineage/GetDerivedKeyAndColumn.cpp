/*
 * Builds and runs one statement that finds every column derived from a given source table and
 * column, across load, merge stage, typed column, source mapping and OLAP tables. Get runs
 * BuildQuery's text on the shared statement. BuildQuery asks each branch builder for a fragment
 * with the same six aliases, joins them with UNION ALL and wraps them in a select that adds the
 * object's type and name and filters by group and project. The database subclasses override only
 * the load branch and the merge stage key query.
 */
#include "DaoLib/lineage/GetDerivedKeyAndColumn.h"

#include "DaoLib/core/TableStatements.h"
#include "rdbms/ObjectTypeTables.h"

#include <algorithm>
#include <vector>

namespace Quorvelant::Dao
{
namespace
{
// Placed after every branch but the last, so no UNION ALL trails the final fragment.
const wchar_t* const Separator = L"\n\nUNION ALL\n";

// The kinds whose column tables record a source table and column, in the order of their branches.
const std::vector<std::int32_t>& TypedColumnTypes()
{
    // Each type yields one typed column branch in this order; its column table and prefix come
    // from Rdbms by type.
    static const std::vector<std::int32_t> Types{6, 7, 5, 9, 18, 26, 27, 21, 20, 13};
    return Types;
}

// Those of them that can have source mappings, in the same order.
const std::vector<std::int32_t>& SourceMappingTypes()
{
    // Filled once on first use, keeping the order of TypedColumnTypes and only the types
    // Rdbms::GetSourceMappingObjectTypes lists; later changes to that list are not seen, and a
    // type absent from it gets no source mapping branch.
    static const std::vector<std::int32_t> Types = [] {
        std::vector<std::int32_t> kept;
        const std::vector<int>& mappable = Rdbms::GetSourceMappingObjectTypes();
        for (const std::int32_t type : TypedColumnTypes())
            if (std::find(mappable.begin(), mappable.end(), type) != mappable.end())
                kept.push_back(type);
        return kept;
    }();
    return Types;
}
} // namespace

GetDerivedKeyAndColumn::GetDerivedKeyAndColumn(RepositoryContext context, std::shared_ptr<Rdbms::IStatement> statement)
    : RepositoryTable(std::move(context), std::move(statement), "GetDerivedKeyAndColumn")
{
}

RowSet<GetDerivedKeyAndColumnRow> GetDerivedKeyAndColumn::Get(const std::wstring& sourceTable,
                                                              const std::wstring& sourceColumn, std::int32_t connectKey,
                                                              std::int32_t groupKey, std::int32_t projectKey)
{
    // The text is built anew on each call and run on the shared statement.
    return RunQuery<GetDerivedKeyAndColumnRow>(GetSharedStatement(),
                                               BuildQuery(sourceTable, sourceColumn, connectKey, groupKey, projectKey));
}

// Rows whose object bears the source table's own name, and rows without a source table, are left out.
std::wstring GetDerivedKeyAndColumn::BuildQuery(const std::wstring& sourceTable, const std::wstring& sourceColumn,
                                                std::int32_t connectKey, std::int32_t groupKey, std::int32_t projectKey)
{
    // Branch order: load, merge stage, one per typed column type, one per source mapping type,
    // OLAP measures, OLAP dimension attributes. Every branch yields obj_key, col_name, source_key,
    // source_name, src_table, src_column in that order, since UNION ALL pairs columns by position.
    std::wstring branches = BuildLoadColumnBranch(sourceTable, sourceColumn, connectKey) + Separator
                            + BuildMergeStageColumnBranch(sourceTable, sourceColumn) + Separator;
    for (const std::int32_t type : TypedColumnTypes())
        branches += BuildTypedColumnBranch(sourceTable, sourceColumn, type) + Separator;
    for (const std::int32_t type : SourceMappingTypes())
        branches += BuildSourceMappingColumnBranch(sourceTable, sourceColumn, type) + Separator;
    branches += BuildOlapMeasureBranch(sourceTable, sourceColumn) + Separator
                + BuildOlapDimAttributeBranch(sourceTable, sourceColumn);

    StatementText sql = NewStatementText();
    // A zero key disables its filter: with groupKey 0 the test "pgm_group_key = 0 OR 0 = 0" holds
    // even where the LEFT JOINs found no project or group; with groupKey 3 only objects in a
    // project mapped to group 3 remain. DISTINCT folds the duplicates that several project or
    // group rows produce.
    sql << L"SELECT DISTINCT oo_obj_key obj_key, oo_type_key obj_type, oo_name table_name, col_name, source_key, "
           L"source_name, src_table, src_column FROM "
        << Table{L"qv_obj_object"} << L"\nJOIN\n(\n"
        << branches.c_str() << L"\n) all_columns ON oo_obj_key = obj_key\n"
        << L"LEFT JOIN " << Table{L"qv_obj_pro_map"} << L" ON oo_obj_key = opm_obj_key\n"
        << L"LEFT JOIN " << Table{L"qv_pro_gro_map"} << L" ON opm_project_key = pgm_project_key\n"
        << L"WHERE UPPER(oo_name) <> UPPER(src_table)\n"
        << L"AND (pgm_group_key = " << groupKey << L" OR " << groupKey << L" = 0)\n"
        << L"AND (opm_project_key = " << projectKey << L" OR " << projectKey << L" = 0)";
    return sql.Finish();
}

std::wstring GetDerivedKeyAndColumn::BuildLoadColumnBranch(const std::wstring& sourceTable,
                                                           const std::wstring& sourceColumn, std::int32_t connectKey)
{
    // The base form uses COALESCE; the Oracle subclass passes NVL instead.
    return WriteLoadColumnBranch(sourceTable, sourceColumn, connectKey, L"COALESCE");
}

// A load table named like the source table is not derived from it; the load table's connection must be that of
// the source object's target, or connectKey where the source has no target or is no repository object.
std::wstring GetDerivedKeyAndColumn::WriteLoadColumnBranch(const std::wstring& sourceTable,
                                                           const std::wstring& sourceColumn, std::int32_t connectKey,
                                                           const wchar_t* nullFunction) const
{
    // The LEFT JOINs find a repository object named like the load column's source table and that
    // object's target, giving the connection the source lives on; without a match dt_connect_key
    // is NULL.
    StatementText sql = NewFragment();
    sql << L"SELECT lc_obj_key obj_key, lc_col_name col_name, CAST(NULL AS INTEGER) source_key, CAST(NULL AS "
           L"VARCHAR(64)) source_name, lc_src_table src_table, lc_src_column src_column FROM "
        << Table{L"qv_load_col"} << L"\nJOIN " << Table{L"qv_load_tab"} << L" ON lc_obj_key = lt_obj_key\n"
        << L"LEFT JOIN " << Table{L"qv_obj_object"} << L" ON UPPER(oo_name) = UPPER(lc_src_table)\n"
        << L"LEFT JOIN " << Table{L"qv_dbc_target"} << L" ON dt_target_key = oo_target_key\nWHERE";
    // With an empty sourceTable no source filter is written and WHERE leads straight into the
    // object-name test.
    if (!sourceTable.empty())
        sql << L" UPPER(lc_src_table) = UPPER(" << Literal{sourceTable} << L")\nAND UPPER(lc_src_column) = UPPER("
            << Literal{sourceColumn} << L")\nAND";
    // Example: connectKey 4 and no object named like lc_src_table gives nullFunction(NULL, 4) = 4,
    // so only load tables on connection 4 stay; where the object's target is on connection 7, the
    // load table must be on 7.
    sql << L" lc_obj_key NOT IN (SELECT oo_obj_key FROM " << Table{L"qv_obj_object"}
        << L" WHERE UPPER(oo_name) = UPPER(lc_src_table))\nAND " << nullFunction << L"(dt_connect_key, " << connectKey
        << L") = lt_connect_key";
    return sql.Finish();
}

std::wstring GetDerivedKeyAndColumn::BuildTypedColumnBranch(const std::wstring& sourceTable,
                                                            const std::wstring& sourceColumn, std::int32_t objectType)
{
    // The typed column table and its column prefix both come from Rdbms for objectType, and every
    // column name is built as prefix plus a fixed suffix.
    const std::wstring c = Rdbms::GetMetaColColumnPrefix(objectType);
    const std::wstring columnTable = Rdbms::GetMetaColTableName(objectType);
    StatementText sql = NewFragment();
    sql << L"SELECT " << c.c_str() << L"_obj_key obj_key, " << c.c_str()
        << L"_col_name col_name, CAST(NULL AS INTEGER) source_key, CAST(NULL AS VARCHAR(64)) source_name, " << c.c_str()
        << L"_src_table src_table, " << c.c_str() << L"_src_column src_column FROM " << Table{columnTable.c_str()};
    if (!sourceTable.empty())
        sql << L"\nWHERE UPPER(" << c.c_str() << L"_src_table) = UPPER(" << Literal{sourceTable} << L")\nAND UPPER("
            << c.c_str() << L"_src_column) = UPPER(" << Literal{sourceColumn} << L")";
    return sql.Finish();
}

std::wstring GetDerivedKeyAndColumn::WriteMergeStageKeysQuery(const std::wstring& sourceTable, const wchar_t* valueList,
                                                              const wchar_t* generationText,
                                                              const wchar_t* concatenation) const
{
    StatementText sql = NewFragment();
    // Example with value '5': a lower-cased text "...sbtype=5;" passes the LIKE and every NOT
    // LIKE; "...sbtype=50" passes the LIKE but fails the NOT LIKE built with digit '0', so it is
    // left out.
    sql << L"SELECT st_obj_key FROM " << Table{L"qv_stage_col"} << L"\nJOIN " << Table{L"qv_stage_tab"}
        << L" ON sc_obj_key = st_obj_key\nINNER JOIN " << valueList << L" filter\nON " << generationText
        << L" LIKE ('%sbtype=' " << concatenation << L" filter.value_option " << concatenation << L" '%')";
    // No delimiter is assumed after the value: only a digit there makes it another value ("sbtype=20").
    for (const wchar_t* digit : {L"0", L"1", L"2", L"3", L"4", L"5", L"6", L"7", L"8", L"9"})
        sql << L"\nAND " << generationText << L" NOT LIKE ('%sbtype=' " << concatenation << L" filter.value_option "
            << concatenation << L" '" << digit << L"%')";
    // The merge stage keys are narrowed by source table only; the column is tested in
    // BuildMergeStageColumnBranch.
    if (!sourceTable.empty())
        sql << L"\nWHERE UPPER(sc_src_table) = UPPER(" << Literal{sourceTable} << L")";
    return sql.Finish();
}

// In a merge stage table the source column is the column of the same name.
std::wstring GetDerivedKeyAndColumn::BuildMergeStageColumnBranch(const std::wstring& sourceTable,
                                                                 const std::wstring& sourceColumn)
{
    const std::wstring keys = BuildMergeStageKeysQuery(sourceTable);
    StatementText sql = NewFragment();
    sql << L"SELECT sc_obj_key obj_key, sc_col_name col_name, CAST(NULL AS INTEGER) source_key, CAST(NULL AS "
           L"VARCHAR(64)) source_name, sc_src_table src_table, sc_col_name src_column FROM "
        << Table{L"qv_stage_col"} << L"\nWHERE sc_obj_key IN (\n"
        << keys.c_str() << L"\n)";
    // The column test is written only when sourceTable is non-empty, so an empty table with a
    // non-empty column still returns every merge stage column.
    if (!sourceTable.empty())
        sql << L"\nAND UPPER(sc_col_name) = UPPER(" << Literal{sourceColumn} << L")";
    return sql.Finish();
}

std::wstring GetDerivedKeyAndColumn::BuildOlapMeasureBranch(const std::wstring& sourceTable,
                                                            const std::wstring& sourceColumn)
{
    StatementText sql = NewFragment();
    // Measure names are cast to VARCHAR(64) like the other branches' col_name; the measure group
    // row holds the source table and each measure row its column.
    sql << L"SELECT omm_obj_key obj_key, CAST(omm_name AS VARCHAR(64)) col_name, CAST(NULL AS INTEGER) source_key, "
           L"CAST(NULL AS VARCHAR(64)) source_name, om_source_table src_table, omm_source_column src_column FROM "
        << Table{L"qv_olap_mgp"} << L", " << Table{L"qv_olap_mgp_mea"} << L"\nWHERE om_obj_key = omm_obj_key";
    if (!sourceTable.empty())
        sql << L"\nAND UPPER(om_source_table) = UPPER(" << Literal{sourceTable}
            << L")\nAND UPPER(omm_source_column) = UPPER(" << Literal{sourceColumn} << L")";
    return sql.Finish();
}

std::wstring GetDerivedKeyAndColumn::BuildOlapDimAttributeBranch(const std::wstring& sourceTable,
                                                                 const std::wstring& sourceColumn)
{
    StatementText sql = NewFragment();
    // Attribute sources are tied to attributes through oda_name_column_key; the source table and
    // column come from the attribute source row.
    sql << L"SELECT odas_obj_key obj_key, oda_att_name col_name, CAST(NULL AS INTEGER) source_key, CAST(NULL AS "
           L"VARCHAR(64)) source_name, odas_table src_table, odas_column src_column FROM "
        << Table{L"qv_olap_dim_att_src"} << L", " << Table{L"qv_olap_dim_att"}
        << L"\nWHERE odas_src_key = oda_name_column_key";
    if (!sourceTable.empty())
        sql << L"\nAND UPPER(odas_table) = UPPER(" << Literal{sourceTable} << L")\nAND UPPER(odas_column) = UPPER("
            << Literal{sourceColumn} << L")";
    return sql.Finish();
}

std::wstring GetDerivedKeyAndColumn::BuildSourceMappingColumnBranch(const std::wstring& sourceTable,
                                                                    const std::wstring& sourceColumn,
                                                                    std::int32_t objectType)
{
    const std::wstring c = Rdbms::GetMetaColColumnPrefix(objectType);
    const std::wstring columnTable = Rdbms::GetMetaColTableName(objectType);
    StatementText sql = NewFragment();
    // Only these branches fill source_key and source_name, from the source mapping table; the
    // WHERE ties each mapping column to the one typed column it maps, and src_table and src_column
    // come from the mapping column.
    sql << L"SELECT " << c.c_str() << L"_obj_key obj_key, " << c.c_str()
        << L"_col_name col_name, smt_source_mapping_key source_key, smt_table_name source_name, smc_src_table "
           L"src_table, smc_src_column src_column FROM "
        << Table{columnTable.c_str()} << L"\nJOIN " << Table{L"qv_source_mapping_tab"} << L" ON " << c.c_str()
        << L"_obj_key = smt_parent_obj_key\nJOIN " << Table{L"qv_source_mapping_col"}
        << L" ON smt_source_mapping_key = smc_source_mapping_key\nWHERE " << c.c_str()
        << L"_col_key = smc_parent_col_key";
    if (!sourceTable.empty())
        sql << L"\nAND UPPER(smc_src_table) = UPPER(" << Literal{sourceTable}
            << L")\nAND UPPER(smc_src_column) = UPPER(" << Literal{sourceColumn} << L")";
    return sql.Finish();
}

// Fragments carry no terminator, since they are nested inside the outer statement.
StatementText GetDerivedKeyAndColumn::NewFragment() const
{
    return StatementText(GetTablePrefix(), NoTerminator);
}
} // namespace Quorvelant::Dao
