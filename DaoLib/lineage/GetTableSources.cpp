/*
 * Builds and runs the query listing the objects that a given object reads from. BuildSourcesQuery
 * picks a branch SELECT by object type and gives it a filter made from the group, project and
 * object keys and the join-column choice. For kinds that SupportsSourceMappings, it wraps the
 * branch in a union with the mappings. Pieces come from NewFragment without a terminator, and each
 * SELECT aliases the same five columns so the union lines up and GetTableSourcesRow can bind them.
 */
#include "DaoLib/lineage/GetTableSources.h"

#include "DaoLib/core/TableStatements.h"
#include "rdbms/ObjectTypeTables.h"

#include <stdexcept>

namespace Quorvelant::Dao
{
namespace
{
// This update name is reported for the sources of types 23 and 24; type 15 reports NULL instead.
const std::wstring OlapProcess = L"OLAP Process";

// The header prefix of a type; a cube's header is qv_cube_tab, which the type tables do not know.
std::wstring HeaderPrefix(std::int32_t objectType)
{
    // Type 15 gives ct, so its key condition reads ct_obj_key.
    return objectType == 15 ? L"ct" : Rdbms::GetMetaTabColumnPrefix(objectType);
}
} // namespace

GetTableSources::GetTableSources(RepositoryContext context, std::shared_ptr<Rdbms::IStatement> statement)
    : RepositoryTable(std::move(context), std::move(statement), "GetTableSources")
{
}

RowSet<GetTableSourcesRow> GetTableSources::GetSourcesOfObject(std::int32_t objectType, std::int32_t objectKey,
                                                               std::int32_t groupKey, std::int32_t projectKey,
                                                               std::int32_t connectKey, bool includeJoinColumns)
{
    // The arguments are reordered here: BuildSourcesQuery takes the object key first and the type
    // second.
    const std::wstring text =
        BuildSourcesQuery(objectKey, objectType, groupKey, projectKey, connectKey, includeJoinColumns);
    // An empty text means the type has no branch, so an empty row set is returned without touching
    // the database.
    if (text.empty())
        return RowSet<GetTableSourcesRow>(OpenEmptyRowSet<GetTableSourcesRow>());
    return RunQuery<GetTableSourcesRow>(GetSharedStatement(), text);
}

RowSet<GetTableSourcesRow> GetTableSources::GetSourcesOfSourceMapping(std::int32_t sourceMappingKey)
{
    // Group and project 0 leave out the project joins. includeJoinColumns false means the filter
    // is never empty, so a key of 0 lists the sources of every mapping.
    const std::wstring filter = BuildFilterText(0, 0, sourceMappingKey, 69, false);
    return RunQuery<GetTableSourcesRow>(GetSharedStatement(), BuildSourceMappingSourcesBranch(filter));
}

std::wstring GetTableSources::BuildSourcesQuery(std::int32_t objectKey, std::int32_t objectType, std::int32_t groupKey,
                                                std::int32_t projectKey, std::int32_t connectKey,
                                                bool includeJoinColumns)
{
    if (GetRepositoryType() == DatabaseLocal)
        throw std::logic_error("Can't handle DB type Local");
    // The load branch compares lt_connect_key with this key, so -1 is refused.
    if (objectType == 8 && connectKey == -1)
        throw std::logic_error("Load table type requires a valid DW connection key");
    // The filter is built before the switch and serves whichever branch runs. For type 5, key 42,
    // group and project 0 and join columns excluded, it is WHERE 1 = 1, then AND with the type's
    // header prefix, _obj_key = 42, then any join-flag test.
    const std::wstring filter = BuildFilterText(groupKey, projectKey, objectKey, objectType, includeJoinColumns);
    std::wstring branch;
    switch (objectType)
    {
    case 2:
    case 5:
    case 6:
    case 7:
    case 9:
    case 12:
    case 18:
    case 26:
    case 27:
    case 28:
    case 29:
    case 30:
    case 31:
    case 32: branch = BuildSourcesBranchWithUpdateName(filter, objectType); break;
    case 8: branch = BuildLoadTableSourcesBranch(filter, connectKey); break;
    case 13:
    case 20:
    case 21:
    case 22: branch = BuildSourcesBranch(filter, objectType); break;
    case 15: branch = BuildKeyTextSourcesBranch(filter, L"ct", L"qv_cube_tab", L"ct_fact_table", std::wstring()); break;
    case 23: branch = BuildKeyTextSourcesBranch(filter, L"om", L"qv_olap_mgp", L"om_source_table", OlapProcess); break;
    case 24: branch = BuildKeyTextSourcesBranch(filter, L"od", L"qv_olap_dim", L"od_source_table", OlapProcess); break;
    case 69: branch = BuildSourceMappingSourcesBranch(filter); break;
    default: break;
    }
    // A type without a case leaves the branch empty, and the empty text is returned before the
    // union and the terminator.
    if (branch.empty())
        return branch;
    // The mapping filter tests the parent key, so objectKey 0 lists every mapping of every object.
    if (Rdbms::SupportsSourceMappings(GetRepositoryType(), objectType))
        branch = BuildSourceMappingUnion(BuildSourceMappingFilterText(objectKey), objectType, branch);
    // The terminator is added here only, once for the whole text. The union embeds the branch as a
    // subquery, where a terminator would not fit.
    return branch + GetStatementTerminator();
}

StatementText GetTableSources::NewFragment() const
{
    return StatementText(GetTablePrefix(), NoTerminator);
}

std::wstring GetTableSources::BuildSourcesBranchWithUpdateName(const std::wstring& filterText,
                                                               std::int32_t objectType) const
{
    return BuildColumnSourcesBranch(filterText, objectType, true);
}

// An export table has no update procedure.
std::wstring GetTableSources::BuildSourcesBranch(const std::wstring& filterText, std::int32_t objectType) const
{
    return BuildColumnSourcesBranch(filterText, objectType, objectType != 13);
}

std::wstring GetTableSources::BuildColumnSourcesBranch(const std::wstring& filterText, std::int32_t objectType,
                                                       bool withUpdateName) const
{
    // Column and header table names and prefixes all come from the type tables; c prefixes the
    // column table's fields and h prefixes the header's fields.
    const std::wstring c = Rdbms::GetMetaColColumnPrefix(objectType);
    const std::wstring columnTable = Rdbms::GetMetaColTableName(objectType);
    const std::wstring h = Rdbms::GetMetaTabColumnPrefix(objectType);
    const std::wstring headerTable = Rdbms::GetMetaTabTableName(objectType);
    StatementText sql = NewFragment();
    // Source objects are joined to the columns whose source table equals their name, without
    // regard to case. DISTINCT collapses repeats from several columns that name the same source.
    sql << L"SELECT DISTINCT obj_objects.oo_obj_key obj_key, obj_objects.oo_type_key obj_type, "
           L"obj_objects.oo_name table_name, "
        << (withUpdateName ? L"update_objects.oo_name" : L"CAST(NULL AS CHAR)") << L" update_name, " << c.c_str()
        << L"_obj_key derived_obj_key\n"
        << L"FROM " << Table{L"qv_obj_object"} << L" obj_objects\n"
        << L"JOIN " << Table{columnTable.c_str()} << L" ON LOWER(" << c.c_str()
        << L"_src_table) = LOWER(obj_objects.oo_name)\n"
        << L"JOIN " << Table{headerTable.c_str()} << L" ON " << c.c_str() << L"_obj_key = " << h.c_str()
        << L"_obj_key\n";
    // The update procedure is LEFT JOINed, so a header without one still gives a row with NULL
    // update_name. Without that join, CAST(NULL AS CHAR) keeps five columns.
    if (withUpdateName)
        sql << L"LEFT JOIN " << Table{L"qv_obj_object"} << L" update_objects ON " << h.c_str()
            << L"_update_key = update_objects.oo_obj_key\n";
    sql << filterText.c_str();
    return sql.Finish();
}

std::wstring GetTableSources::BuildLoadTableSourcesBranch(const std::wstring& filterText, std::int32_t connectKey) const
{
    // Keeps load tables on the given connection or on any connection listed in qv_dbc_target; this
    // test is added as one more AND after the filter.
    StatementText sql = NewFragment();
    sql << L"SELECT DISTINCT oo_obj_key obj_key, oo_type_key obj_type, oo_name table_name, CAST(NULL AS CHAR) "
           L"update_name, lc_obj_key derived_obj_key\n"
        << L"FROM " << Table{L"qv_obj_object"} << L" obj_objects\n"
        << L"JOIN " << Table{L"qv_load_col"} << L" ON LOWER(lc_src_table) = LOWER(oo_name)\n"
        << L"JOIN " << Table{L"qv_load_tab"} << L" ON lt_obj_key = lc_obj_key\n"
        << filterText.c_str() << L"AND (lt_connect_key = " << connectKey
        << L" OR lt_connect_key IN (SELECT DISTINCT dt_connect_key FROM " << Table{L"qv_dbc_target"} << L"))";
    return sql.Finish();
}

std::wstring GetTableSources::BuildKeyTextSourcesBranch(const std::wstring& filterText, const wchar_t* columnPrefix,
                                                        const wchar_t* table, const wchar_t* sourceColumn,
                                                        const std::wstring& updateName) const
{
    StatementText sql = NewFragment();
    sql << L"SELECT DISTINCT oo_obj_key obj_key, oo_type_key obj_type, oo_name table_name, ";
    // An empty update name gives NULL, as for type 15; otherwise it is written as a literal, so
    // OLAP rows show OLAP Process.
    if (updateName.empty())
        sql << L"CAST(NULL AS CHAR)";
    else
        sql << Literal{updateName};
    sql << L" update_name, " << columnPrefix << L"_obj_key derived_obj_key\n"
        << L"FROM " << Table{L"qv_obj_object"} << L" obj_objects\n"
        << L"JOIN " << Table{table} << L" ON LOWER(";
    // The source-table column is converted to character text before LOWER: 64 wide on SQL Server
    // and trimmed on Db2. Other databases compare it as stored.
    if (GetRepositoryType() == DatabaseSqlServer)
        sql << L"CONVERT(VARCHAR(64), " << sourceColumn << L")";
    else if (GetRepositoryType() == DatabaseDb2)
        sql << L"TRIM(CHAR(" << sourceColumn << L"))";
    else
        sql << sourceColumn;
    sql << L") = LOWER(oo_name)\n" << filterText.c_str();
    return sql.Finish();
}

std::wstring GetTableSources::BuildFilterText(std::int32_t groupKey, std::int32_t projectKey, std::int32_t objectKey,
                                              std::int32_t objectType, bool includeJoinColumns) const
{
    // When all keys are 0 and join columns are included, nothing needs filtering, so the branch
    // gets no WHERE.
    if (groupKey == 0 && projectKey == 0 && objectKey == 0 && includeJoinColumns)
        return std::wstring();
    return BuildProjectGroupJoins(groupKey, projectKey) + L"WHERE 1 = 1\n"
           + BuildProjectGroupCondition(groupKey, projectKey) + BuildKeyCondition(objectKey, objectType, false)
           + BuildJoinFlagCondition(objectType, includeJoinColumns);
}

// The projects and groups of the source object (obj_objects), not of the object that reads it.
std::wstring GetTableSources::BuildProjectGroupJoins(std::int32_t groupKey, std::int32_t projectKey) const
{
    if (groupKey == 0 && projectKey == 0)
        return std::wstring();
    StatementText sql = NewFragment();
    // These LEFT JOINs add one row per project and group of the source object. The condition below
    // keeps the wanted rows, and each branch's DISTINCT removes the repeats.
    sql << L"LEFT JOIN " << Table{L"qv_obj_pro_map"} << L" ON obj_objects.oo_obj_key = opm_obj_key\n"
        << L"LEFT JOIN " << Table{L"qv_pro_gro_map"} << L" ON opm_project_key = pgm_project_key\n";
    return sql.Finish();
}

std::wstring GetTableSources::BuildProjectGroupCondition(std::int32_t groupKey, std::int32_t projectKey) const
{
    if (groupKey == 0 && projectKey == 0)
        return std::wstring();
    StatementText sql = NewFragment();
    // A key of 0 makes its own test true. Group 0 and project 7 give AND (pgm_group_key = 0 OR 0 =
    // 0) and AND (opm_project_key = 7 OR 7 = 0), so only the project filters.
    sql << L"AND (pgm_group_key = " << groupKey << L" OR " << groupKey << L" = 0)\n"
        << L"AND (opm_project_key = " << projectKey << L" OR " << projectKey << L" = 0)\n";
    return sql.Finish();
}

std::wstring GetTableSources::BuildKeyCondition(std::int32_t objectKey, std::int32_t objectType, bool parentKey) const
{
    if (objectKey == 0)
        return std::wstring();
    std::wstring column;
    // For mappings, parentKey selects the mappings owned by the object, as used by the union.
    // Otherwise it selects the columns of one mapping, as used by the mapping branch.
    if (objectType == 69)
        column = parentKey ? L"smt_parent_obj_key" : L"smc_source_mapping_key";
    else
        column = HeaderPrefix(objectType) + L"_obj_key";
    StatementText sql = NewFragment();
    sql << L"AND " << column.c_str() << L" = " << objectKey << L"\n";
    return sql.Finish();
}

std::wstring GetTableSources::BuildJoinFlagCondition(std::int32_t objectType, bool includeJoinColumns) const
{
    // Columns are filtered only when join columns are excluded and the type has a join flag.
    // COALESCE counts a NULL flag as N, so unflagged columns stay.
    if (includeJoinColumns || !Rdbms::HasJoinFlagColumn(objectType))
        return std::wstring();
    return L"AND COALESCE(UPPER(" + Rdbms::GetMetaColColumnPrefix(objectType) + L"_join_flag), 'N') <> 'Y'\n";
}

std::wstring GetTableSources::BuildSourceMappingFilterText(std::int32_t objectKey) const
{
    // Unlike BuildFilterText, this always starts a WHERE, because the union's first SELECT has no
    // filter of its own.
    return L"WHERE 1 = 1\n" + BuildKeyCondition(objectKey, 69, true);
}

// An object with source mappings reports the mappings as its sources, and its column sources are dropped.
std::wstring GetTableSources::BuildSourceMappingUnion(const std::wstring& sourceMappingFilter, std::int32_t objectType,
                                                      const std::wstring& branch) const
{
    const std::wstring h = Rdbms::GetMetaTabColumnPrefix(objectType);
    const std::wstring headerTable = Rdbms::GetMetaTabTableName(objectType);
    StatementText sql = NewFragment();
    // Lists the object's mappings as type 69 sources, each with its parent's update procedure
    // name; the LEFT JOIN gives NULL where there is none.
    sql << L"SELECT DISTINCT smt_source_mapping_key obj_key, 69 obj_type, smt_table_name table_name, oo_name "
           L"update_name, smt_parent_obj_key derived_obj_key\n"
        << L"FROM " << Table{L"qv_source_mapping_tab"} << L"\n"
        << L"JOIN " << Table{L"qv_source_mapping_col"} << L" ON smt_source_mapping_key = smc_source_mapping_key\n"
        << L"JOIN " << Table{headerTable.c_str()} << L" ON smt_parent_obj_key = " << h.c_str() << L"_obj_key\n"
        << L"LEFT JOIN " << Table{L"qv_obj_object"} << L" ON oo_obj_key = " << h.c_str() << L"_update_key\n"
        << sourceMappingFilter.c_str() << L"UNION ALL\nSELECT * FROM (\n"
        << branch.c_str() << L") Q\n"
        << L"WHERE NOT EXISTS (SELECT 1 FROM " << Table{L"qv_source_mapping_tab"}
        << L"\nWHERE smt_parent_obj_key = derived_obj_key)";
    // UNION ALL keeps rows repeated across the two halves. Q names the wrapped branch so NOT
    // EXISTS can test its derived_obj_key.
    return sql.Finish();
}

// Source tables are compared exactly here, not without regard to case as in the other branches.
std::wstring GetTableSources::BuildSourceMappingSourcesBranch(const std::wstring& filterText) const
{
    StatementText sql = NewFragment();
    // derived_obj_key here is the mapping key, and the update name comes from the mapping's own
    // update key.
    sql << L"SELECT DISTINCT obj_objects.oo_obj_key obj_key, obj_objects.oo_type_key obj_type, "
           L"obj_objects.oo_name table_name, update_objects.oo_name update_name, smc_source_mapping_key "
           L"derived_obj_key\n"
        << L"FROM " << Table{L"qv_obj_object"} << L" obj_objects\n"
        << L"JOIN " << Table{L"qv_source_mapping_col"} << L" ON obj_objects.oo_name = smc_src_table\n"
        << L"JOIN " << Table{L"qv_source_mapping_tab"} << L" ON smc_source_mapping_key = smt_source_mapping_key\n"
        << L"LEFT JOIN " << Table{L"qv_obj_object"}
        << L" update_objects ON smt_update_key = "
           L"update_objects.oo_obj_key\n"
        << filterText.c_str();
    return sql.Finish();
}
} // namespace Quorvelant::Dao
