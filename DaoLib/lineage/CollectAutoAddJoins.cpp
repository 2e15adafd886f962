/*
 * Finds the table objects in seven header tables whose generation text asks for automatic joins.
 * Each comes with its name and the name of its update object, and a non-zero key narrows the list
 * to one group or project.
 */
#include "DaoLib/lineage/CollectAutoAddJoins.h"

#include "DaoLib/core/TableStatements.h"

namespace Quorvelant::Dao
{
CollectAutoAddJoins::CollectAutoAddJoins(RepositoryContext context, std::shared_ptr<Rdbms::IStatement> statement)
    : RepositoryTable(std::move(context), std::move(statement), "CollectAutoAddJoins")
{
}

// The underscore of auto_add is escaped so that it matches only itself.
RowSet<CollectAutoAddJoinsRow> CollectAutoAddJoins::Get(std::int32_t groupKey, std::int32_t projectKey)
{
    struct HeaderTable
    {
        const wchar_t* prefix;
        const wchar_t* table;
    };
    // Each entry pairs a header table with its column prefix, and each entry becomes one branch of
    // the union.
    static const HeaderTable Headers[] = {
        {L"st", L"qv_stage_tab"},  {L"at", L"qv_agg_tab"}, {L"dt", L"qv_dim_tab"},  {L"ft", L"qv_fact_tab"},
        {L"nt", L"qv_normal_tab"}, {L"ot", L"qv_ods_tab"}, {L"vt", L"qv_view_tab"},
    };
    StatementText sql = NewStatementText();
    sql << L"SELECT obj_objects.oo_obj_key obj_key, obj_objects.oo_type_key obj_type, obj_objects.oo_name obj_name, "
           L"gen_spec, update_objects.oo_name update_name FROM "
        << Table{L"qv_obj_object"} << L" obj_objects JOIN (\n";
    bool first = true;
    for (const HeaderTable& header : Headers)
    {
        if (!first)
            sql << L"UNION ALL \n";
        first = false;
        // Every branch renames its columns to xkey, update_key and gen_spec, so the union lines up
        // and the outer query needs no prefix.
        sql << L"SELECT " << header.prefix << L"_obj_key AS xkey, " << header.prefix << L"_update_key update_key, "
            << header.prefix << L"_gen_spec AS gen_spec FROM " << Table{header.table} << L" \n";
    }
    // The left joins keep objects that have no project map or no update object, with update_name
    // reading NULL for the latter. A key of 0 switches its filter off: with groupKey 0, 0 = 0
    // holds for every row, while groupKey 5 keeps only rows whose pgm_group_key is 5.
    sql << L") pair ON obj_objects.oo_obj_key = xkey \n"
        << L"LEFT JOIN " << Table{L"qv_obj_pro_map"} << L" ON obj_objects.oo_obj_key = opm_obj_key \n"
        << L"LEFT JOIN " << Table{L"qv_pro_gro_map"} << L" ON opm_project_key = pgm_project_key\n"
        << L"LEFT JOIN " << Table{L"qv_obj_object"} << L" update_objects ON update_objects.oo_obj_key = update_key\n"
        << L"WHERE (gen_spec LIKE '%autoadd%' OR gen_spec LIKE '%auto\\_add%' ESCAPE '\\')\n"
        << L"AND (pgm_group_key = " << groupKey << L" OR " << groupKey << L" = 0)\n"
        << L"AND (opm_project_key = " << projectKey << L" OR " << projectKey << L" = 0)";
    return RunQuery<CollectAutoAddJoinsRow>(GetSharedStatement(), sql.Finish());
}
} // namespace Quorvelant::Dao
