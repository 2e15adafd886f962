/*
 * Pins the exact SQL text that SourceMappingParentJoin and SourceMappingListJoin send, using a
 * RecordingStatement that stores each statement instead of running it. The texts context supplies
 * the table prefix, here "dwh.", and the terminator appended to every statement. For the list join
 * it also carries the database type, which decides the alias keyword and the terminator. Each test
 * makes its calls first and then compares the whole recorded sequence, so statement order is part
 * of the expectation.
 */
#include "../RecordingStatement.h"
#include "DaoLib/sourcemapping/SourceMappingListJoin.h"
#include "DaoLib/sourcemapping/SourceMappingParentJoin.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

using namespace Quorvelant;
using namespace Quorvelant::Dao;

TEST(ParentJoinTextTest, ParentStatements)
{
    auto statement = std::make_shared<RecordingStatement>();
    // The prefix "dwh." goes before every table name and ";" ends every statement.
    SourceMappingParentJoin join({L"dwh.", L";"}, statement);
    // One INSERT ... SELECT adds parent column 4 to every mapping of parent 200. Its CASE
    // expressions give the source table and column to mapping 7 only and '' to the others, and the
    // apostrophe in CUST'S is doubled.
    join.AddColumnToAllMappings(7, 200, 4, L"CUST'S", L"c");
    join.GetParentByMappingKey(7);
    // Table names are compared exactly, unlike the source-column lookup below, and the quote is
    // doubled into 't'''.
    join.GetParentByTableName(L"t'");
    join.GetParentByShortName(L"s");
    join.GetParentByParentObjKey(200);
    join.GetParentsBySourceColumn(L"customer", L"c'");
    // The four single-key lookups share this text and differ only in their WHERE condition.
    const std::wstring select = L"SELECT smt_source_mapping_key, smt_parent_obj_key, smt_table_name, oo_type_key, "
                                L"oo_name\nFROM dwh.qv_source_mapping_tab\nJOIN dwh.qv_obj_object\nON "
                                L"smt_parent_obj_key = oo_obj_key\nWHERE ";
    EXPECT_EQ(statement->texts,
              (std::vector<std::wstring>{
                  L"INSERT INTO dwh.qv_source_mapping_col (smc_source_mapping_key, smc_parent_col_key, smc_src_table, "
                  L"smc_src_column)\nSELECT smt_source_mapping_key, 4,\nCASE smt_source_mapping_key WHEN 7 THEN "
                  L"'CUST''S' ELSE '' END,\nCASE smt_source_mapping_key WHEN 7 THEN 'c' ELSE '' END\nFROM "
                  L"dwh.qv_source_mapping_tab\nWHERE smt_parent_obj_key = 200;",
                  select + L"smt_source_mapping_key = 7;",
                  select + L"smt_table_name = 't''';",
                  select + L"smt_short_name = 's';",
                  select + L"smt_parent_obj_key = 200;",
                  L"SELECT DISTINCT smt_source_mapping_key, smt_parent_obj_key, smt_table_name, oo_type_key, "
                  L"oo_name\nFROM dwh.qv_source_mapping_tab\nJOIN dwh.qv_obj_object\nON smt_parent_obj_key = "
                  L"oo_obj_key\nJOIN dwh.qv_source_mapping_col\nON smc_source_mapping_key = smt_source_mapping_key\n"
                  L"WHERE UPPER(smc_src_table) = UPPER('customer') AND UPPER(smc_src_column) = UPPER('c''');",
              }));
}

TEST(ParentJoinTextTest, ListJoinsAndConditionsAsAsked)
{
    // Builds the fixed part of the list statement for a table prefix and an alias keyword, which
    // is "AS " for Teradata and empty for Oracle.
    const auto list = [](const std::wstring& prefix, const std::wstring& as) {
        // The update and build keys are each joined to both qv_pro_header and qv_scr_header under
        // their own aliases, and each of those sides gets a template through qv_tem_header.
        const auto join = [&](const std::wstring& table, const std::wstring& alias, const std::wstring& condition) {
            return L"LEFT JOIN " + prefix + table + L" " + as + alias + L"\nON " + alias + condition + L"\n";
        };
        // The modified flags differ by kind: a procedure counts as modified when created <=
        // updated, a script only when created < updated, and a NULL update time gives 'N' for
        // both.
        return L"SELECT DISTINCT smt_parent_obj_key, oo_name, oo_type_key, smt_source_mapping_key, smt_table_name, "
               L"oo_target_key, dt_name, smt_update_key, up.ph_name, upt.th_name, (CASE WHEN up.ph_updated IS NULL "
               L"THEN 'N' WHEN up.ph_created <= up.ph_updated THEN 'Y' ELSE 'N' END) up_modified, us.sh_name, "
               L"ust.th_name, (CASE WHEN us.sh_updated IS NULL THEN 'N' WHEN us.sh_created < us.sh_updated THEN 'Y' "
               L"ELSE 'N' END) us_modified, smt_build_key, bp.ph_name, bpt.th_name, (CASE WHEN bp.ph_updated IS NULL "
               L"THEN 'N' WHEN bp.ph_created <= bp.ph_updated THEN 'Y' ELSE 'N' END) bp_modified, bs.sh_name, "
               L"bst.th_name, (CASE WHEN bs.sh_updated IS NULL THEN 'N' WHEN bs.sh_created < bs.sh_updated THEN 'Y' "
               L"ELSE 'N' END) bs_modified\nFROM "
               + prefix + L"qv_obj_object\nJOIN " + prefix + L"qv_source_mapping_tab\nON smt_parent_obj_key = "
               + L"oo_obj_key\nLEFT JOIN " + prefix + L"qv_source_mapping_att\nON sma_source_mapping_key = "
               + L"smt_source_mapping_key\nLEFT JOIN " + prefix + L"qv_dbc_target\nON dt_target_key = oo_target_key\n"
               + join(L"qv_pro_header", L"up", L".ph_obj_key = smt_update_key")
               + join(L"qv_tem_header", L"upt", L".th_obj_key = sma_update_template_key")
               + join(L"qv_scr_header", L"us", L".sh_obj_key = smt_update_key")
               + join(L"qv_tem_header", L"ust", L".th_obj_key = sma_update_template_key")
               + join(L"qv_pro_header", L"bp", L".ph_obj_key = smt_build_key")
               + join(L"qv_tem_header", L"bpt", L".th_obj_key = sma_custom_template_key")
               + join(L"qv_scr_header", L"bs", L".sh_obj_key = smt_build_key")
               + join(L"qv_tem_header", L"bst", L".th_obj_key = sma_custom_template_key");
    };
    struct Case
    {
        DatabaseType type;
        std::int32_t objectType, group, project;
        std::wstring expected;
    };
    // This join is added whenever a project or a group is asked for, since the group join needs it
    // to reach opm_project_key.
    const std::wstring projects = L"LEFT JOIN dwh.qv_obj_pro_map\nON opm_obj_key = oo_obj_key\n";
    // This join is added only for a group filter.
    const std::wstring groups = L"LEFT JOIN dwh.qv_pro_gro_map\nON pgm_project_key = opm_project_key\n";
    const std::wstring order = L"ORDER BY oo_type_key, smt_table_name";
    // A zero argument adds no condition, and any other value, including a negative one such as -5,
    // adds one, in the order type, project, group.
    for (const Case& c : std::vector<Case>{
             {DatabaseTeradata, 0, 0, 0, list(L"dwh.", L"AS ") + order + L";"},
             {DatabaseTeradata, 0, 0, 3,
              list(L"dwh.", L"AS ") + projects + L"WHERE opm_project_key = 3\n" + order + L";"},
             {DatabaseTeradata, 0, 2, 0,
              list(L"dwh.", L"AS ") + projects + groups + L"WHERE pgm_group_key = 2\n" + order + L";"},
             {DatabaseTeradata, -5, 2, 3,
              list(L"dwh.", L"AS ") + projects + groups
                  + L"WHERE oo_type_key = -5\nAND opm_project_key = 3\nAND pgm_group_key = 2\n" + order + L";"},
             {DatabaseOracle, 0, 0, 0, list(L"dwh.", L"") + order},
         })
    {
        // Folds the three arguments into one trace number; for example, -5, 2, 3 shows as -500 +
        // 20 + 3 = -477.
        SCOPED_TRACE(c.objectType * 100 + c.group * 10 + c.project);
        auto statement = std::make_shared<RecordingStatement>();
        // Oracle gets an empty terminator, so its expected text has no trailing semicolon.
        SourceMappingListJoin join({L"dwh.", c.type == DatabaseOracle ? L"" : L";", c.type}, statement);
        join.List(c.objectType, c.group, c.project);
        EXPECT_EQ(statement->texts, std::vector<std::wstring>{c.expected});
    }
}
