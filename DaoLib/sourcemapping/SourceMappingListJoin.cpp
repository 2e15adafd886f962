/*
 * Lists source mappings for display: each mapping header with its parent object, the parent's
 * target, and the update and build procedures or scripts with their templates. The list can be
 * narrowed by object type, project and group, and is ordered by type and table name.
 */
#include "DaoLib/sourcemapping/SourceMappingListJoin.h"

#include "DaoLib/core/TableStatements.h"

namespace Quorvelant::Dao
{
SourceMappingListJoin::SourceMappingListJoin(RepositoryContext context, std::shared_ptr<Rdbms::IStatement> statement)
    : RepositoryTable(std::move(context), std::move(statement), "SourceMappingListJoin")
{
}

RowSet<SourceMappingListJoinRow> SourceMappingListJoin::List(std::int32_t objectTypeKey, std::int32_t groupKey,
                                                             std::int32_t projectKey)
{
    // Oracle does not accept AS before a table alias, so only the other databases get it.
    const wchar_t* as = GetRepositoryType() == DatabaseOracle ? L"" : L"AS ";
    StatementText sql = NewStatementText();
    // The inner join keeps only objects that have a mapping header; attributes and target are
    // left-joined, so a mapping without them still appears with NULLs there. DISTINCT removes
    // identical rows repeated by several attribute rows.
    sql << L"SELECT DISTINCT " << Columns{GetSelectColumnList<SourceMappingListJoinRow>()} << L"\nFROM "
        << Table{L"qv_obj_object"} << L"\nJOIN " << Table{L"qv_source_mapping_tab"}
        << L"\nON smt_parent_obj_key = oo_obj_key\nLEFT JOIN " << Table{L"qv_source_mapping_att"}
        << L"\nON sma_source_mapping_key = smt_source_mapping_key\nLEFT JOIN " << Table{L"qv_dbc_target"}
        << L"\nON dt_target_key = oo_target_key\n";
    // condition starts with the dot after the alias: join(qv_pro_header, up, .ph_obj_key =
    // smt_update_key) writes LEFT JOIN qv_pro_header AS up ON up.ph_obj_key = smt_update_key.
    const auto join = [&](const wchar_t* table, const wchar_t* alias, const wchar_t* condition) {
        sql << L"LEFT JOIN " << Table{table} << L" " << as << alias << L"\nON " << alias << condition << L"\n";
    };
    // These aliases are the ones named by the qualified columns and CASE expressions of
    // SourceMappingListJoinRow.
    join(L"qv_pro_header", L"up", L".ph_obj_key = smt_update_key");
    join(L"qv_tem_header", L"upt", L".th_obj_key = sma_update_template_key");
    join(L"qv_scr_header", L"us", L".sh_obj_key = smt_update_key");
    join(L"qv_tem_header", L"ust", L".th_obj_key = sma_update_template_key");
    join(L"qv_pro_header", L"bp", L".ph_obj_key = smt_build_key");
    join(L"qv_tem_header", L"bpt", L".th_obj_key = sma_custom_template_key");
    join(L"qv_scr_header", L"bs", L".sh_obj_key = smt_build_key");
    join(L"qv_tem_header", L"bst", L".th_obj_key = sma_custom_template_key");
    // Groups are reached through projects, so qv_obj_pro_map is joined for either filter.
    if (projectKey >= 1 || groupKey >= 1)
        sql << L"LEFT JOIN " << Table{L"qv_obj_pro_map"} << L"\nON opm_obj_key = oo_obj_key\n";
    if (groupKey >= 1)
        sql << L"LEFT JOIN " << Table{L"qv_pro_gro_map"} << L"\nON pgm_project_key = opm_project_key\n";
    // next turns WHERE into AND after the first condition; objectTypeKey 0 and project or group
    // keys below 1 add none, so (0, 0, 5) gives only WHERE opm_project_key = 5.
    const wchar_t* next = L"WHERE ";
    if (objectTypeKey != 0)
    {
        sql << next << L"oo_type_key = " << objectTypeKey << L"\n";
        next = L"AND ";
    }
    if (projectKey >= 1)
    {
        sql << next << L"opm_project_key = " << projectKey << L"\n";
        next = L"AND ";
    }
    if (groupKey >= 1)
        sql << next << L"pgm_group_key = " << groupKey << L"\n";
    sql << L"ORDER BY oo_type_key, smt_table_name";
    return RunQuery<SourceMappingListJoinRow>(GetSharedStatement(), sql.Finish());
}
} // namespace Quorvelant::Dao
