/*
 * Checks the exact SQL text that each lineage lookup builds, without a database: every operation
 * runs against a RecordingStatement, and the texts it recorded are compared with an expected
 * string. Cases() pairs an operation label with a function built by On and with the text that call
 * must leave; On constructs the join class from a pair of texts and the shared statement, then
 * calls one method on it. The first test walks that table. The other two feed in names and
 * relationship types the classes must refuse, and check that they throw before any text is
 * recorded.
 */
#include "../RecordingStatement.h"
#include "DaoLib/lineage/AllStageColumnRelationshipsJoin.h"
#include "DaoLib/lineage/ColumnRelationshipStageColJoin.h"
#include "DaoLib/lineage/DataTypeMappingByConnectionJoin.h"
#include "DaoLib/lineage/DataVaultRelationshipJoin.h"
#include "DaoLib/lineage/FindDeprecatedObjectUsageJoinDb2.h"
#include "DaoLib/lineage/FindDeprecatedObjectUsageJoinTeradata.h"
#include "DaoLib/lineage/GetConnectionDbTypeFromTargetKeyJoin.h"
#include "DaoLib/lineage/GetExternalTargetsJoin.h"
#include "DaoLib/lineage/GetScriptLineContainingObjectJoin.h"
#include "DaoLib/lineage/IsTemplateLockedForEditJoin.h"
#include "DaoLib/lineage/LandingTableConnectionInfoJoin.h"
#include "DaoLib/lineage/ListJobsContainingObjectNameJoin.h"
#include "DaoLib/lineage/ListLoadTablesLoadingFromDwJoin.h"
#include "DaoLib/lineage/ListLoadTablesWithAConnectionJoin.h"
#include "DaoLib/lineage/ListObjectsAndProjectsJoin.h"
#include "DaoLib/lineage/ListOlapCubeMeasuresWithNameJoin.h"
#include "DaoLib/lineage/ListOlapDimAttribSourcesWithNameJoin.h"
#include "DaoLib/lineage/ListScriptsContainingObjectJoin.h"
#include "DaoLib/lineage/ScriptWithScriptLanguageJoin.h"
#include "DaoLib/lineage/ShortNameJoin.h"
#include "DaoLib/lineage/StageColColumnRelationshipJoin.h"
#include "DaoLib/lineage/TaskAndJobControlJoin.h"
#include "tests/support/ErrorOf.h"

#include <gtest/gtest.h>

#include <cwchar>
#include <functional>
#include <memory>
#include <string>
#include <vector>

using namespace Quorvelant::Dao;

namespace
{
// Table prefix and statement ending for the SQL Server cases: each expected text names dbo. tables
// and ends in a semicolon, as in "WHERE dc_obj_key = 3;".
const std::pair<std::wstring, std::wstring> SqlServer{L"dbo.", L";"};
// The Oracle pair prefixes dw. and adds nothing at the end, so these expected texts stop right
// after their last clause, for example "ORDER BY cr_order".
const std::pair<std::wstring, std::wstring> Oracle{L"dw.", L""};

// One row of the table: the label SCOPED_TRACE prints when the row fails, the action to run
// against a fresh statement, and the one text that action must record.
struct Case
{
    std::string operation;
    // Receives the recording statement; whatever the built join executes on it lands in its texts
    // vector.
    std::function<void(const std::shared_ptr<RecordingStatement>&)> run;
    std::wstring expected;
};

// Class must be constructible from the texts pair and a shared statement; Call takes the built
// object by reference and invokes one method, as in [](auto& o) { o.Get(8); }.
template <typename Class, typename Call>
std::function<void(const std::shared_ptr<RecordingStatement>&)> On(std::pair<std::wstring, std::wstring> texts,
                                                                   Call call)
{
    // Captures texts and call by value because the returned function is stored in a Case and runs
    // after On has returned; the join object is built anew on each run, so nothing carries over
    // from one case to the next.
    return [=](const std::shared_ptr<RecordingStatement>& statement) {
        Class object(texts, statement);
        call(object);
    };
}

// Builds every case in one list. The named strings hold the parts several operations share, and an
// expected text is such a part plus that call's own tail. Each argument with a quote appears
// doubled in the literal, so O'Hara becomes 'O''Hara'.
std::vector<Case> Cases()
{
    // Stops at "cr_rel_type = " so the Hash, M and S methods can be checked by appending '#', 'm'
    // and 's' before the common ORDER BY cr_order.
    const std::wstring allRelationships =
        L"SELECT cr_obj_key, cr_col_key, col.sc_col_name, col.sc_key_type, cr_rel_type, cr_order, cr_rel_col_key, "
        L"rel_col.sc_col_name\nFROM dbo.qv_column_relationship\nJOIN dbo.qv_stage_col col     ON cr_obj_key = "
        L"col.sc_obj_key AND cr_col_key = col.sc_col_key JOIN dbo.qv_stage_col rel_col     ON cr_obj_key = "
        L"rel_col.sc_obj_key AND cr_rel_col_key = rel_col.sc_col_key\nWHERE cr_obj_key = 7 AND cr_rel_type = ";
    // Ends inside the JOIN condition: GetByObjKeyColKeyAndRelType adds its '#' test there, while
    // the other two methods start the WHERE on a new line.
    const std::wstring stageColumns = L"SELECT cr_rel_col_key, sc_col_name, sc_display_name, sc_key_type, "
                                      L"cr_rel_type\nFROM dw.qv_stage_col\n    JOIN dw.qv_column_relationship ON "
                                      L"cr_rel_col_key = sc_col_key ";
    // A non-empty excluded table name adds one more UPPER comparison on lt_table_name just before
    // the terminator.
    const std::wstring shortName = L"SELECT oo_obj_key, oo_type_key, lt_table_name, lt_short_name\n"
                                   L"FROM dbo.qv_load_tab\nINNER JOIN dbo.qv_obj_object ON oo_obj_key = lt_obj_key\n"
                                   L"WHERE UPPER(lt_short_name) = UPPER('o''s')";
    // Ends at the artificial key test; the last argument picks the comparison, 0 giving "= 'Y'"
    // and 1 giving "<> 'Y'", and COALESCE makes a NULL indicator count as 'N'.
    const std::wstring dataVault = L"SELECT oo_obj_key, oo_name, nc_col_key\n  FROM dbo.qv_normal_col\n  JOIN "
                                   L"dbo.qv_obj_object     ON nc_obj_key = oo_obj_key  WHERE oo_type_key = 28    AND "
                                   L"nc_col_name = 'hub_o''key'    AND nc_key_type = 'h'    AND "
                                   L"COALESCE(nc_artificial_key_ind,'N') ";
    const std::wstring stageKind = L"SELECT DISTINCT 7 ObjType, st_type_ind SubType\nFROM dbo.qv_stage_tab\n"
                                   L"WHERE UPPER(st_type_ind) = 'P'\n";
    // The load table half of a UNION with retro below it; GetByObjKey and GetByTableName both
    // append their filter to each half, so key 8 or the name o'x appears twice in one text.
    const std::wstring landing = L"SELECT lt_connect_key, lt_type, lt_file_path, lt_file_name, lt_script_key, "
                                 L"lt_source_schema, dc_type, dc_database_id, dc_odbc_source, dc_name\n"
                                 L"FROM dw.qv_load_tab, dw.qv_dbc_connect\nWHERE dc_obj_key = lt_connect_key\n";
    // Pads the columns the retro table lacks with CAST(NULL AS CHAR) and 0, so both halves of the
    // UNION return ten columns in the same positions.
    const std::wstring retro = L"UNION\nSELECT rt_source_connect_key, CAST(NULL AS CHAR), CAST(NULL AS CHAR), "
                               L"CAST(NULL AS CHAR), 0, rt_source_schema, dc_type, dc_database_id, dc_odbc_source, "
                               L"dc_name\nFROM dw.qv_retro_tab, dw.qv_dbc_connect\nWHERE dc_obj_key = "
                               L"rt_source_connect_key\n";
    // The object name is wrapped in % on both sides and compared in lower case; any exclusions
    // follow as NOT LIKE lines before the terminator.
    const std::wstring scripts = L"SELECT DISTINCT oo_name, oo_obj_key, sh_updated \nFROM dbo.qv_obj_object oo \n"
                                 L"JOIN dbo.qv_scr_line sl  \nON sl.sl_obj_key = oo.oo_obj_key \n"
                                 L"JOIN dbo.qv_scr_header sh  \nON sh.sh_obj_key = oo.oo_obj_key \n"
                                 L"WHERE LOWER(sl_line) LIKE LOWER('%load_o''x%')";
    const std::wstring scriptLanguage =
        L"SELECT sh_obj_key, sh_name, sh_purpose, sh_type, sh_user_key, sh_connect_key, sh_author, sh_status, "
        L"sh_lock_ind, sh_template_type, sh_template_key, sh_script_language_key, sl_key, sl_name, sl_description, "
        L"sl_file_extension, sl_command\nFROM dbo.qv_scr_header\nLEFT OUTER JOIN dbo.qv_script_language ON sl_key = "
        L"sh_script_language_key\n";
    // Shared by two classes: ListJobsContainingObjectNameJoin continues the last join's ON clause
    // with AND, while TaskAndJobControlJoin opens a WHERE; both keep only rows whose wtc_type is
    // not 'J'.
    const std::wstring tasks = L"SELECT wtc_job_key, wtc_task_key, wjc_name\nFROM dbo.qv_wrk_task_ctrl\n"
                               L"INNER JOIN dbo.qv_wrk_job_ctrl ON wjc_job_key = wtc_job_key\n"
                               L"INNER JOIN dbo.qv_obj_object ON oo_obj_key = wtc_obj_key\n";
    return {
        {"ListObjectsAndProjectsJoin::Get", On<ListObjectsAndProjectsJoin>(Oracle, [](auto& o) { o.Get(L"O'Hara"); }),
         L"SELECT oo_obj_key, oo_name, oo_type_key, dt_target_key, dt_name, op_project_key, op_description, "
         L"og_group_key, og_description\nFROM dw.qv_obj_object oo\n"
         L"LEFT OUTER JOIN dw.qv_obj_pro_map opm ON opm.opm_obj_key = oo.oo_obj_key\n"
         L"LEFT OUTER JOIN dw.qv_obj_project op ON op.op_project_key = opm.opm_project_key\n"
         L"LEFT OUTER JOIN dw.qv_pro_gro_map pgm ON pgm.pgm_project_key = opm.opm_project_key\n"
         L"LEFT OUTER JOIN dw.qv_obj_group og ON og.og_group_key = pgm.pgm_group_key\n"
         L"LEFT OUTER JOIN dw.qv_dbc_target dt ON dt.dt_target_key = oo.oo_target_key\n"
         L"WHERE UPPER(oo.oo_name) = UPPER('O''Hara')"},
        {"ListJobsContainingObjectNameJoin::Get",
         On<ListJobsContainingObjectNameJoin>(SqlServer, [](auto& o) { o.Get(L"O'Hara"); }),
         tasks + L"AND UPPER(oo_name) = UPPER('O''Hara')\nAND wtc_type <> 'J';"},
        {"TaskAndJobControlJoin::Get", On<TaskAndJobControlJoin>(SqlServer, [](auto& o) { o.Get(L"O'Hara"); }),
         tasks + L"WHERE UPPER(oo_name) = UPPER('O''Hara')\nAND wtc_type <> 'J';"},
        {"DataTypeMappingByConnectionJoin::GetByConnectionKey",
         On<DataTypeMappingByConnectionJoin>(SqlServer, [](auto& o) { o.GetByConnectionKey(3); }),
         L"SELECT dc_obj_key, dc_name, dc_type, dc_method, dc_database_id, dc_attributes, dc_db_type_ind, "
         L"mws_wizard_set_key, mws_name, mws_description\nFROM dbo.qv_dbc_connect\nLEFT OUTER JOIN "
         L"dbo.qv_meta_wizard_set ON dc_wizard_set_key = mws_wizard_set_key\nWHERE dc_obj_key = 3;"},
        {"LandingTableConnectionInfoJoin::GetByObjKey",
         On<LandingTableConnectionInfoJoin>(Oracle, [](auto& o) { o.GetByObjKey(8); }),
         landing + L"AND lt_obj_key = 8\n" + retro + L"AND rt_obj_key = 8"},
        {"LandingTableConnectionInfoJoin::GetByTableName",
         On<LandingTableConnectionInfoJoin>(Oracle, [](auto& o) { o.GetByTableName(L"o'x"); }),
         landing + L"AND LOWER(lt_table_name) = LOWER('o''x')\n" + retro
             + L"AND LOWER(rt_table_name) = LOWER('o''x')\n"},
        {"ListLoadTablesWithAConnectionJoin::Get",
         On<ListLoadTablesWithAConnectionJoin>(SqlServer, [](auto& o) { o.Get(8); }),
         L"SELECT lt_obj_key, lt_table_name, lt_short_name, lt_schema, lt_description, lt_tablespace, lt_type, "
         L"lt_connect_key, lt_script_key, lt_source_schema, lt_source_table, lt_source_columns, lt_from_table, "
         L"lt_view_table, lt_view_columns, lt_where_clause, lt_view_name, lt_view_where, lt_load_statement, "
         L"dc_obj_key, dc_name, dc_type, dc_method, dc_host_id, dc_dblink_id, dc_database_id, dc_odbc_source, "
         L"dc_attributes, dc_wizard_set_key, dc_db_type_ind \nFROM dbo.qv_load_tab\nLEFT OUTER JOIN "
         L"dbo.qv_dbc_connect ON lt_connect_key = dc_obj_key\nWHERE lt_obj_key = 8\nAND lt_type = 'D' AND dc_type = "
         L"'D';"},
        {"GetExternalTargetsJoin::Get", On<GetExternalTargetsJoin>(Oracle, [](auto& o) { o.Get(-2); }),
         L"SELECT dt_target_key, dc_db_type_ind\nFROM dw.qv_dbc_target\nJOIN dw.qv_dbc_connect ON dc_obj_key = "
         L"dt_connect_key\nAND dc_db_type_ind <> -2\nORDER BY dc_name, dt_name"},
        {"GetConnectionDbTypeFromTargetKeyJoin::Get",
         On<GetConnectionDbTypeFromTargetKeyJoin>(SqlServer, [](auto& o) { o.Get(2); }),
         L"SELECT dc_obj_key, dc_db_type_ind\nFROM dbo.qv_dbc_connect\nJOIN dbo.qv_dbc_target ON dt_connect_key = "
         L"dc_obj_key\nAND dt_target_key = 2;"},
        {"IsTemplateLockedForEditJoin::GetByTemplateKey",
         On<IsTemplateLockedForEditJoin>(SqlServer, [](auto& o) { o.GetByTemplateKey(500); }),
         L"SELECT th_user_key, ua_name\nFROM dbo.qv_tem_header\nLEFT OUTER JOIN dbo.qv_user_adm ON th_user_key = "
         L"ua_user_key\nWHERE th_obj_key = 500;"},
        // The texts are the caller's patterns: wildcards as given, quotes doubled.
        {"ListScriptsContainingObjectJoin::Get no exclusions",
         On<ListScriptsContainingObjectJoin>(SqlServer, [](auto& o) { o.Get(L"load_o'x", {}); }), scripts + L";"},
        {"ListScriptsContainingObjectJoin::Get two exclusions",
         On<ListScriptsContainingObjectJoin>(SqlServer,
                                             [](auto& o) {
                                                 // Each exclusion is wrapped as given: "--" becomes
                                                 // '%--%', and the % in "50%" stays a wildcard,
                                                 // giving '%50%%'.
                                                 o.Get(L"load_o'x", {L"--", L"50%"});
                                             }),
         scripts + L"\nAND LOWER(sl_line) NOT LIKE LOWER('%--%')\nAND LOWER(sl_line) NOT LIKE LOWER('%50%%');"},
        {"GetScriptLineContainingObjectJoin::Get",
         On<GetScriptLineContainingObjectJoin>(Oracle, [](auto& o) { o.Get(L"load_x", 400); }),
         L"SELECT sl_line \nFROM dw.qv_scr_line \nWHERE sl_obj_key = 400 AND LOWER(sl_line) LIKE "
         L"LOWER('%load_x%') ORDER BY sl_line_no"},
        {"ScriptWithScriptLanguageJoin::GetAll",
         On<ScriptWithScriptLanguageJoin>(SqlServer, [](auto& o) { o.GetAll(); }), scriptLanguage + L";"},
        {"ScriptWithScriptLanguageJoin::GetByScriptName",
         On<ScriptWithScriptLanguageJoin>(SqlServer, [](auto& o) { o.GetByScriptName(L"o'x"); }),
         scriptLanguage + L"WHERE UPPER(sh_name) = UPPER('o''x');"},
        {"DataVaultRelationshipJoin artificial key",
         On<DataVaultRelationshipJoin>(SqlServer,
                                       [](auto& o) { o.GetByTypeColumnNameAndKeyType(28, L"hub_o'key", L'h', 0); }),
         dataVault + L"= 'Y';"},
        {"DataVaultRelationshipJoin other key",
         On<DataVaultRelationshipJoin>(SqlServer,
                                       [](auto& o) { o.GetByTypeColumnNameAndKeyType(28, L"hub_o'key", L'h', 1); }),
         dataVault + L"<> 'Y';"},
        {"FindDeprecatedObjectUsageJoin::Get",
         On<FindDeprecatedObjectUsageJoinDb2>(SqlServer, [](auto& o) { o.Get(); }), stageKind + L"ORDER BY 1, 2;"},
        {"FindDeprecatedObjectUsageJoinTeradata::Get",
         On<FindDeprecatedObjectUsageJoinTeradata>(SqlServer, [](auto& o) { o.Get(); }),
         stageKind
             + L"UNION ALL\nSELECT DISTINCT 6 ObjType, dt_type_ind SubType\nFROM dbo.qv_dim_tab\n"
               L"WHERE UPPER(dt_type_ind) = 'M'\nUNION ALL\nSELECT DISTINCT 18 ObjType, vt_type_ind SubType\n"
               L"FROM dbo.qv_view_tab\nWHERE UPPER(vt_type_ind) = 'M'\nUNION ALL\n"
               L"SELECT DISTINCT 18 ObjType, vt_type_ind SubType\nFROM dbo.qv_view_tab\n"
               L"WHERE UPPER(vt_type_ind) = 'D'\nORDER BY 1, 2;"},
        {"ListLoadTablesLoadingFromDwJoin::Get",
         On<ListLoadTablesLoadingFromDwJoin>(SqlServer, [](auto& o) { o.Get(L"dim_o'x", L"code", -1); }),
         L"SELECT DISTINCT oo_obj_key, oo_type_key, oo_name, lc_col_name \nFROM dbo.qv_load_col\n"
         L"JOIN dbo.qv_load_tab ON lc_obj_key = lt_obj_key\n"
         L"LEFT JOIN dbo.qv_obj_object ON UPPER(oo_name) = UPPER(lc_src_table)\n"
         L"LEFT JOIN dbo.qv_dbc_target ON dt_target_key = oo_target_key\n"
         L"WHERE UPPER(lc_src_table) = UPPER('dim_o''x')\nAND UPPER(lc_src_column) = UPPER('code')\n"
         L"AND lc_obj_key NOT IN (\n       SELECT oo_obj_key\n       FROM dbo.qv_obj_object\n"
         L"       WHERE UPPER(oo_name) = UPPER('dim_o''x')\n)\nAND COALESCE(dt_connect_key, -1) = lt_connect_key\n;"},
        {"ListOlapCubeMeasuresWithNameJoin::Get",
         On<ListOlapCubeMeasuresWithNameJoin>(Oracle, [](auto& o) { o.Get(5, L"o'x", L"c"); }),
         L"SELECT omm_obj_key, oo_type_key, oo_name, omm_name\nFROM dw.qv_olap_mgp, dw.qv_olap_mgp_mea, "
         L"dw.qv_obj_object\nWHERE om_obj_key = omm_obj_key\nAND om_obj_key = oo_obj_key\n"
         L"AND UPPER(om_source_table) = UPPER('o''x')\nAND UPPER(omm_source_column) = UPPER('c')\n"
         L"AND omm_obj_key NOT IN (5)"},
        // The names are literals here too.
        {"ListOlapDimAttribSourcesWithNameJoin::Get",
         On<ListOlapDimAttribSourcesWithNameJoin>(SqlServer, [](auto& o) { o.Get(5, L"o'x", L"c"); }),
         L"SELECT odas_obj_key, oo_type_key, oo_name, oda_att_name\nFROM dbo.qv_olap_dim_att_src, "
         L"dbo.qv_olap_dim_att, dbo.qv_obj_object\nWHERE odas_src_key = oda_name_column_key\n"
         L"AND oo_obj_key = oda_obj_key\nAND UPPER(odas_table) = UPPER('o''x')\nAND UPPER(odas_column) = "
         L"UPPER('c')\nAND odas_obj_key NOT IN (5);"},
        {"ShortNameJoin::Get without exclusion",
         On<ShortNameJoin>(SqlServer, [](auto& o) { o.Get(L"o's", std::nullopt, L"qv_load_tab", L"lt"); }),
         shortName + L";"},
        {"ShortNameJoin::Get excluding a table",
         On<ShortNameJoin>(SqlServer, [](auto& o) { o.Get(L"o's", L"load_x", L"qv_load_tab", L"lt"); }),
         shortName + L" AND UPPER(lt_table_name) <> UPPER('load_x');"},
        // An empty exclusion is left out: UPPER('') would be NULL on Oracle and exclude everything.
        {"ShortNameJoin::Get excluding nothing",
         On<ShortNameJoin>(SqlServer, [](auto& o) { o.Get(L"o's", L"", L"qv_load_tab", L"lt"); }), shortName + L";"},
        {"AllStageColumnRelationshipsJoin::GetColumnPairsForRelTypeHash",
         On<AllStageColumnRelationshipsJoin>(SqlServer, [](auto& o) { o.GetColumnPairsForRelTypeHash(7); }),
         allRelationships + L"'#' ORDER BY cr_order;"},
        {"AllStageColumnRelationshipsJoin::GetColumnPairsForRelTypeM",
         On<AllStageColumnRelationshipsJoin>(SqlServer, [](auto& o) { o.GetColumnPairsForRelTypeM(7); }),
         allRelationships + L"'m' ORDER BY cr_order;"},
        {"AllStageColumnRelationshipsJoin::GetColumnPairsForRelTypeS",
         On<AllStageColumnRelationshipsJoin>(SqlServer, [](auto& o) { o.GetColumnPairsForRelTypeS(7); }),
         allRelationships + L"'s' ORDER BY cr_order;"},
        {"ColumnRelationshipStageColJoin::GetByObjKeyRelTypeAndRelColKey",
         On<ColumnRelationshipStageColJoin>(Oracle, [](auto& o) { o.GetByObjKeyRelTypeAndRelColKey(7, 3, 'm'); }),
         L"SELECT cr_obj_key, cr_col_key, sc_col_name, sc_key_type, cr_rel_type, cr_order, cr_rel_col_key\n"
         L"FROM dw.qv_column_relationship\n    JOIN dw.qv_stage_col ON cr_obj_key = sc_obj_key AND cr_col_key = "
         L"sc_col_key\nWHERE cr_obj_key = 7 AND cr_rel_type = 'm' AND cr_rel_col_key = 3 ORDER BY cr_order"},
        {"StageColColumnRelationshipJoin::GetByObjKeyColKeyAndRelType",
         On<StageColColumnRelationshipJoin>(Oracle, [](auto& o) { o.GetByObjKeyColKeyAndRelType(7, 3); }),
         stageColumns + L"AND cr_rel_type = '#' \nWHERE cr_obj_key = 7 AND cr_col_key = 3 ORDER BY cr_order"},
        {"StageColColumnRelationshipJoin::GetByObjKeyAndColKey",
         On<StageColColumnRelationshipJoin>(Oracle, [](auto& o) { o.GetByObjKeyAndColKey(7, 3); }),
         stageColumns + L"\nWHERE cr_obj_key = 7 AND cr_col_key = 3 ORDER BY cr_order"},
        {"StageColColumnRelationshipJoin::GetByObjKeyRelTypeTextAndColKey",
         On<StageColColumnRelationshipJoin>(Oracle, [](auto& o) { o.GetByObjKeyRelTypeTextAndColKey(7, 3, L"s"); }),
         stageColumns + L"\nWHERE cr_obj_key = 7 AND cr_col_key = 3 AND cr_rel_type = 's' ORDER BY cr_order"},
    };
}
} // namespace

// Runs every case and requires exactly one recorded text equal to the expected one, so an
// operation that executes twice or never fails just as one with a wrong text does.
TEST(LookupsTextTest, EachOperationWritesItsText)
{
    for (const Case& c : Cases())
    {
        // Names the operation in any failure message, since all cases share one test.
        SCOPED_TRACE(c.operation);
        // A new statement per case keeps the previous case's texts out of the comparison.
        auto statement = std::make_shared<RecordingStatement>();
        c.run(statement);
        EXPECT_EQ(statement->texts, std::vector<std::wstring>{c.expected});
    }
}

// ShortNameJoin takes its table and column prefix as arguments and accepts only known pairings of
// the two; a table name carrying extra SQL and the prefix of another table are both refused with
// the message shown.
TEST(LookupsTextTest, ShortNameKindMustBeAnObjectTypesTableAndPrefix)
{
    auto statement = std::make_shared<RecordingStatement>();
    ShortNameJoin join(SqlServer, statement);
    EXPECT_EQ(ErrorOf([&] { join.Get(L"x", std::nullopt, L"qv_load_tab; DROP TABLE x", L"lt"); }),
              "The header table [qv_load_tab; DROP TABLE x] with column prefix [lt] is not an object type's");
    EXPECT_EQ(ErrorOf([&] { join.Get(L"x", std::nullopt, L"qv_load_tab", L"dt"); }),
              "The header table [qv_load_tab] with column prefix [dt] is not an object type's");
    // The refusals happen before anything reaches the statement.
    EXPECT_TRUE(statement->texts.empty());
    // qv_source_mapping_tab with prefix smt is one accepted pairing.
    EXPECT_NO_THROW(join.Get(L"x", std::nullopt, L"qv_source_mapping_tab", L"smt"));
}

// A relationship type given as text must be exactly one letter, one digit or #. Empty text, two
// letters, a quote, a percent sign and a space are each refused with the same message.
TEST(LookupsTextTest, RelationshipTypeIsOneLetterDigitOrHash)
{
    auto statement = std::make_shared<RecordingStatement>();
    StageColColumnRelationshipJoin stage(SqlServer, statement);
    ColumnRelationshipStageColJoin relationships(SqlServer, statement);
    // The expected message narrows each wide character to char, which leaves these ASCII inputs
    // unchanged.
    for (const wchar_t* bad : {L"", L"ms", L"'", L"%", L" "})
        EXPECT_EQ(ErrorOf([&] { stage.GetByObjKeyRelTypeTextAndColKey(1, 2, bad); }),
                  "The column relationship type [" + std::string(bad, bad + std::wcslen(bad))
                      + "] is not one letter, digit or \"#\"");
    // The overload that takes a single char refuses a quote as well, by throwing
    // std::invalid_argument.
    EXPECT_THROW(relationships.GetByObjKeyRelTypeAndRelColKey(1, 2, '\''), std::invalid_argument);
    // Neither class records a text for refused input.
    EXPECT_TRUE(statement->texts.empty());
    // Accepted inputs: #, lower- and upper-case letters, and a digit.
    for (const wchar_t* good : {L"#", L"m", L"S", L"7"})
        EXPECT_NO_THROW(stage.GetByObjKeyRelTypeTextAndColKey(1, 2, good));
}
