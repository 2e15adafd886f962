/*
 * Runs the lineage table and join classes against the fixture database that KindFourRepository
 * provides. Each test seeds rows with repository->Execute, drives one or more classes over the
 * shared statement, and maps every returned row to a wide string with Read and Text before
 * comparing. The seeds deliberately mix letter case, embedded quotes, NULLs and rows that must be
 * left out, so each expectation shows which rows a query matches and which it drops. Several tests
 * sort their results first because they do not rely on row order. Some expectations also depend on
 * fixture rows that are not seeded here, such as connections 1 to 3, target 2, demo_user and the
 * two demo scripts.
 */
#include "../KindFourRepository.h"
#include "DaoLib/lineage/AllStageColumnRelationshipsJoin.h"
#include "DaoLib/lineage/ColumnRelationshipStageColJoin.h"
#include "DaoLib/lineage/DataTypeMappingByConnectionJoin.h"
#include "DaoLib/lineage/DataVaultRelationshipJoin.h"
#include "DaoLib/lineage/FindDeprecatedObjectUsageJoinSqlServer.h"
#include "DaoLib/lineage/FindDeprecatedObjectUsageJoinTeradata.h"
#include "DaoLib/lineage/GetConnectionDbTypeFromTargetKeyJoin.h"
#include "DaoLib/lineage/GetExternalTargetsJoin.h"
#include "DaoLib/lineage/GetScriptLineContainingObjectJoin.h"
#include "DaoLib/lineage/HieHeaderTable.h"
#include "DaoLib/lineage/HieLinkTable.h"
#include "DaoLib/lineage/IsTemplateLockedForEditJoin.h"
#include "DaoLib/lineage/JoinColTable.h"
#include "DaoLib/lineage/JoinTabTable.h"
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
#include "rdbms/ExceptionBase.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

using namespace Quorvelant::Dao;

namespace
{
// Empty subclass so that TEST_F can name the fixture after this suite.
class LineageRepositoryTest : public KindFourRepository
{
};
} // namespace

TEST_F(LineageRepositoryTest, HierarchiesByKeyObjectAndName)
{
    HieHeaderTable headers(KindFourRepository::Texts(), statement);
    // COALESCE in the max query turns the NULL maximum of an empty table into 0.
    EXPECT_EQ(headers.GetMaxHieKey(), 0) << "an empty table is no error";
    repository->Execute("INSERT INTO qv_obj_object (oo_obj_key, oo_name, oo_type_key) VALUES "
                        "(1000, 'dim_O''Date', 6), (1001, 'DIM_DATE2', 6);"
                        "INSERT INTO qv_hie_header (hh_hie_key, hh_obj_key, hh_name) VALUES "
                        "(7, 1000, 'By Month'), (9, 1001, 'by month'), (8, 1000, 'Fiscal''s');"
                        "INSERT INTO qv_hie_link VALUES (7, 1000, 1, 2), (7, 1000, 2, 3), (9, 1001, 5, 6)");
    const auto name = [](HieHeaderTableRow& row) { return Text(row.hh_name); };
    // The largest of the seeded keys 7, 9 and 8.
    EXPECT_EQ(headers.GetMaxHieKey(), 9);
    EXPECT_EQ(Read(headers.GetByHieKey(8), name), std::vector<std::wstring>{L"Fiscal's"});
    EXPECT_EQ(Read(headers.GetByObjKey(1001), name), std::vector<std::wstring>{L"by month"});
    // Names compare case-insensitively, so "By Month" and "by month" both match.
    EXPECT_EQ(Read(headers.GetByName(L"BY MONTH"), name).size(), 2u);
    EXPECT_EQ(Read(headers.GetByName(L"fiscal's"), name), std::vector<std::wstring>{L"Fiscal's"});
    // The object name, with its quote and in other letter case, picks object 1000, so only
    // hierarchy 7 matches; the "by month" hierarchy 9 belongs to DIM_DATE2 and drops out.
    EXPECT_EQ(Read(headers.GetByNameAndObjectName(L"DIM_o'date", L"by MONTH"),
                   [](HieHeaderTableRow& row) { return std::to_wstring(row.hh_hie_key.GetValue()); }),
              std::vector<std::wstring>{L"7"});
    // An object name that matches nothing makes the subquery yield no key, so no row comes back
    // and nothing is thrown.
    EXPECT_TRUE(Read(headers.GetByNameAndObjectName(L"nobody", L"by month"), name).empty());

    HieLinkTable links(KindFourRepository::Texts(), statement);
    const auto child = [](HieLinkTableRow& row) { return std::to_wstring(row.hl_child_col_key.GetValue()); };
    // Hierarchy 7 has two link rows and hierarchy 9 has one; object 1001 owns only the row with
    // child column 5.
    EXPECT_EQ(Read(links.GetByHieKey(7), child).size(), 2u);
    EXPECT_EQ(Read(links.GetByObjKey(1001), child), std::vector<std::wstring>{L"5"});
}

TEST_F(LineageRepositoryTest, HierarchyOfAnObjectNameThatSeveralObjectsShareIsAnError)
{
    // 'twin' and 'TWIN' both match the case-insensitive subquery, so it yields two keys where the
    // "= (" comparison allows one, and the database error reaches the caller as ExceptionBase.
    repository->Execute("INSERT INTO qv_obj_object (oo_obj_key, oo_name, oo_type_key) VALUES "
                        "(1000, 'twin', 6), (1001, 'TWIN', 6);"
                        "INSERT INTO qv_hie_header (hh_hie_key, hh_obj_key, hh_name) VALUES (7, 1000, 'x')");
    HieHeaderTable headers(KindFourRepository::Texts(), statement);
    EXPECT_THROW(headers.GetByNameAndObjectName(L"twin", L"x"), Quorvelant::Rdbms::ExceptionBase);
}

TEST_F(LineageRepositoryTest, JoinColumnsCountsAndGroupFlag)
{
    // 1: plain, flags NULL; 2: summed; 3: with a transformation; 4: empty transformation, grouped.
    repository->Execute(
        "INSERT INTO qv_join_col (jc_obj_key, jc_col_key, jc_col_name, jc_src_table, jc_order, jc_order_by, "
        "jc_transform_code, jc_sum_flag, jc_group_flag) VALUES "
        "(30, 1, 'plain', 'load_a', 3, 0, NULL, NULL, NULL), (30, 2, 'Summed', 'load_a', 1, 2, '', 'Y', 'N'), "
        "(30, 3, 'derived', 'load_b', 2, 1, 'a + b', NULL, NULL), (30, 4, 'O''Group', NULL, 4, NULL, '', 'N', 'Y'), "
        "(31, 5, 'other', 'load_c', 1, 1, NULL, 'Y', NULL)");
    JoinColTable columns(KindFourRepository::Texts(), statement);
    const auto name = [](JoinColTableRow& row) { return Text(row.jc_col_name); };
    // Ordered by jc_order 1 to 4, not by column key or insertion.
    EXPECT_EQ(Read(columns.GetByObjKey(30), name),
              (std::vector<std::wstring>{L"Summed", L"derived", L"plain", L"O'Group"}));
    // Only jc_order_by values above 0 count: 2 and 1 pass, while 0 and NULL drop out.
    EXPECT_EQ(Read(columns.GetOrderByColumns(30), name), (std::vector<std::wstring>{L"Summed", L"derived"}));
    EXPECT_EQ(Read(columns.GetByColKey(3), name), std::vector<std::wstring>{L"derived"});
    EXPECT_EQ(Read(columns.GetByColName(L"o'group"), name), std::vector<std::wstring>{L"O'Group"});
    // DISTINCT folds the two load_a rows into one, and the NULL source table of column 4 is read
    // as an empty string.
    auto sources = Read(columns.GetSourceTables(30), [](JoinColTableSourceRow& row) { return Text(row.jc_src_table); });
    std::sort(sources.begin(), sources.end());
    EXPECT_EQ(sources, (std::vector<std::wstring>{L"", L"load_a", L"load_b"}));

    // Column 2 has an empty transformation and a summed flag, so it is an aggregate column without
    // a transformation.
    EXPECT_TRUE(columns.HasAnyNonTransformationAggregateColumnsByObjKey(30));
    // Column 1 qualifies: its transformation and all flags are NULL. Column 4 is grouped and so
    // counts as aggregate.
    EXPECT_TRUE(columns.HasAnyNonTransformationNonAggregateColumnsByObjKey(30));
    // Object 31 has only a summed column, and object 99 has no rows, where COUNT gives 0 and the
    // answer is false.
    EXPECT_FALSE(columns.HasAnyNonTransformationNonAggregateColumnsByObjKey(31));
    EXPECT_FALSE(columns.HasAnyNonTransformationAggregateColumnsByObjKey(99));

    // Only column 1 changes: 2 and 4 are already aggregate, 3 has a transformation, and 5 belongs
    // to object 31.
    columns.SetGroupFlagOnPlainColumns(30);
    EXPECT_EQ(Query("SELECT jc_col_key, COALESCE(jc_group_flag, 'null') FROM qv_join_col ORDER BY jc_col_key"),
              "1|Y\n2|N\n3|null\n4|Y\n5|null");
    // With column 1 now grouped, object 30 has no plain columns left, so the second update changes
    // no rows and still does not throw.
    EXPECT_FALSE(columns.HasAnyNonTransformationNonAggregateColumnsByObjKey(30));
    EXPECT_NO_THROW(columns.SetGroupFlagOnPlainColumns(30));
}

TEST_F(LineageRepositoryTest, JoinTableRowAndItsTimes)
{
    repository->Execute("INSERT INTO qv_join_tab (jt_obj_key, jt_table_name, jt_doc_9, jt_indexspace, jt_created) "
                        "VALUES (30, 'join_ab', 'ninth', 'ix_space', '2020-01-02 03:04:05'), (31, 'join_cd', NULL, "
                        "NULL, NULL)");
    JoinTabTable tables(KindFourRepository::Texts(), statement);
    // Both times are set from CURRENT_TIMESTAMP in one statement, which is why they compare equal
    // in the query below.
    tables.SetCreatedAndModifiedNow(30);
    {
        // The row set lives only inside this block and is gone before Query runs.
        RowSet<JoinTabTableRow> rows = tables.GetByObjKey(30);
        ASSERT_FALSE(rows.begin() == rows.end());
        JoinTabTableRow& row = *rows.begin();
        EXPECT_EQ(Text(row.jt_table_name), L"join_ab");
        EXPECT_EQ(Text(row.jt_doc_9), L"ninth");
        EXPECT_EQ(Text(row.jt_indexspace), L"ix_space");
        // The seeded creation time survives the update; only the two database time columns change.
        EXPECT_EQ(row.jt_created.GetValue().year, 2020);
        EXPECT_GE(row.jt_dbcreated_dt.GetValue().year, 2024);
    }
    // Row 31 was never updated: its times stay NULL, and comparing NULL with NULL gives NULL,
    // which the query prints as an empty field.
    EXPECT_EQ(Query("SELECT jt_obj_key, jt_dbcreated_dt IS NOT NULL, jt_dbmodified_dt = jt_dbcreated_dt, "
                    "jt_updated IS NULL FROM qv_join_tab ORDER BY 1"),
              "30|t|t|t\n31|f||t");
}

TEST_F(LineageRepositoryTest, StageColumnRelationshipsAsMapAndRows)
{
    // Stage table 40: column 12 has related columns 3, 1, 2 of type 'm' at orders 1, 2, 3 and column 7 one
    // of them twice; a relationship to a column missing from the table, and one of type '#'.
    repository->Execute(
        "INSERT INTO qv_stage_col (sc_obj_key, sc_col_key, sc_col_name, sc_display_name, sc_key_type) VALUES "
        "(40, 12, 'b_col', 'B', 'A'), (40, 7, 'a_col', 'A', 'B'), "
        "(40, 1, 'one', 'One', NULL), (40, 2, 'two', 'Two', NULL), (40, 3, 'three', 'Three', '2');"
        "INSERT INTO qv_column_relationship VALUES (40, 12, 'm', 3, 2), (40, 12, 'm', 1, 3), (40, 12, 'm', 2, 1), "
        "(40, 7, 'm', 5, 1), (40, 7, 'm', 6, 1), (40, 7, 'm', 7, 99), (40, 7, '#', 1, 2), (41, 7, 'm', 1, 1)");
    // The relationship rows read as object, column, type, order and related column, so (40, 12,
    // 'm', 3, 2) links column 12 to column 2 at order 3.
    AllStageColumnRelationshipsJoin all(KindFourRepository::Texts(), statement);
    const ColumnPairMap expected{{{7, L"a_col"}, {{1, L"one"}, {1, L"one"}}},
                                 {{12, L"b_col"}, {{3, L"three"}, {1, L"one"}, {2, L"two"}}}};
    // Column 12 maps to its related columns in order 1, 2, 3; column 7 lists column 1 twice, and
    // the relationship to missing column 99 gives no pair.
    EXPECT_EQ(all.GetColumnPairsForRelTypeM(40), expected);
    EXPECT_EQ(all.GetColumnPairsForRelTypeHash(40), (ColumnPairMap{{{7, L"a_col"}, {{2, L"two"}}}}));
    // No relationship of type 's' was seeded.
    EXPECT_TRUE(all.GetColumnPairsForRelTypeS(40).empty());

    ColumnRelationshipStageColJoin pointing(KindFourRepository::Texts(), statement);
    std::vector<std::wstring> names;
    // Every 'm' relationship of object 40 that points at column 1: the one from column 12 at order
    // 2 and the two from column 7; object 41's row and the '#' row drop out.
    for (ColumnRelationshipStageColJoinRow& row : pointing.GetByObjKeyRelTypeAndRelColKey(40, 1, 'm'))
        names.push_back(Text(row.sc_col_name) + L"@" + std::to_wstring(row.cr_order.GetValue()));
    EXPECT_EQ(names, (std::vector<std::wstring>{L"b_col@2", L"a_col@5", L"a_col@6"}));

    StageColColumnRelationshipJoin related(KindFourRepository::Texts(), statement);
    const auto read = [](StageColColumnRelationshipJoinRow& row) {
        return Text(row.sc_display_name) + L":" + Text(row.cr_rel_type);
    };
    // Called with only object and column, only the '#' relationship of column 7 comes back.
    EXPECT_EQ(Read(related.GetByObjKeyColKeyAndRelType(40, 7), read), std::vector<std::wstring>{L"Two:#"});
    // All types of column 7 appear, matching orders 1, 5 and 6; the row that points at column 99
    // has no stage column and is missing.
    EXPECT_EQ(Read(related.GetByObjKeyAndColKey(40, 7), read),
              (std::vector<std::wstring>{L"Two:#", L"One:m", L"One:m"}));
    // The type given as text selects the 'm' relationships of column 12, listed by order 1, 2, 3.
    EXPECT_EQ(Read(related.GetByObjKeyRelTypeTextAndColKey(40, 12, L"m"), read),
              (std::vector<std::wstring>{L"Three:m", L"One:m", L"Two:m"}));
}

TEST_F(LineageRepositoryTest, WarehouseColumnUsage)
{
    // dim_cust (object 1000) is on target 2 of connection 1, so only the load tables of connection 1 count,
    // whatever connection the caller gives; load table 1002 is on connection 2.
    repository->Execute(
        "INSERT INTO qv_obj_object (oo_obj_key, oo_name, oo_type_key, oo_target_key) VALUES "
        "(1000, 'dim_cust', 6, 2), (1001, 'load_a', 8, NULL), (1002, 'load_b', 8, NULL), (1010, 'cube', 23, NULL), "
        "(1011, 'cube2', 23, NULL), (1020, 'odim', 24, NULL);"
        "INSERT INTO qv_load_tab (lt_obj_key, lt_table_name, lt_short_name, lt_connect_key) VALUES "
        "(1001, 'load_a', 'cust', 1), (1002, 'load_b', 'CUST', 2), (1003, 'dim_cust', 'x', 1);"
        "INSERT INTO qv_load_col (lc_obj_key, lc_col_key, lc_col_name, lc_src_table, lc_src_column) VALUES "
        "(1001, 1, 'code', 'DIM_CUST', 'Code'), (1002, 1, 'code', 'dim_cust', 'code'), "
        "(1003, 1, 'code', 'dim_cust', 'code');"
        "INSERT INTO qv_olap_mgp (om_mgp_key, om_obj_key, om_source_table) VALUES (1, 1010, 'Dim_Cust'), "
        "(2, 1011, 'dim_cust');"
        "INSERT INTO qv_olap_mgp_mea (omm_mea_key, omm_obj_key, omm_name, omm_source_column) VALUES "
        "(1, 1010, 'm1', 'CODE'), (2, 1011, 'm2', 'code');"
        "INSERT INTO qv_olap_dim_att (oda_att_key, oda_obj_key, oda_att_name, oda_name_column_key) VALUES "
        "(1, 1020, 'a1', 5);"
        "INSERT INTO qv_olap_dim_att_src (odas_obj_key, odas_src_key, odas_table, odas_column) VALUES "
        "(1020, 5, 'dim_cust', 'code'), (1021, 5, 'dim_cust', 'code')");
    ListLoadTablesLoadingFromDwJoin loads(KindFourRepository::Texts(), statement);
    const auto load = [](ListLoadTablesLoadingFromDwJoinRow& row) {
        return Text(row.oo_name) + L"." + Text(row.lc_col_name);
    };
    // load_b on connection 2 is not listed, although its source table and column spell the same
    // names.
    EXPECT_EQ(Read(loads.Get(L"dim_cust", L"CODE", 2), load), std::vector<std::wstring>{L"dim_cust.code"});
    // A name with an embedded quote runs and matches no load column.
    EXPECT_TRUE(Read(loads.Get(L"dim_o'cust", L"code", 1), load).empty());

    ListOlapCubeMeasuresWithNameJoin measures(KindFourRepository::Texts(), statement);
    // Cube 1011, whose key is passed, gives no measure, while cube 1010's 'Dim_Cust' and 'CODE'
    // still match "DIM_CUST" and "code", so names compare case-insensitively.
    EXPECT_EQ(Read(measures.Get(1011, L"DIM_CUST", L"code"), [](auto& row) { return Text(row.omm_name); }),
              std::vector<std::wstring>{L"m1"});
    ListOlapDimAttribSourcesWithNameJoin attributes(KindFourRepository::Texts(), statement);
    // Either source key yields attribute a1 exactly once.
    EXPECT_EQ(Read(attributes.Get(1021, L"dim_cust", L"code"), [](auto& row) { return Text(row.oda_att_name); }),
              std::vector<std::wstring>{L"a1"});
    EXPECT_TRUE(
        Read(attributes.Get(1020, L"dim_cust", L"code"), [](auto& row) { return Text(row.oda_att_name); }).size()
        == 1u);

    ShortNameJoin shortNames(KindFourRepository::Texts(), statement);
    const auto table = [](ShortNameJoinRow& row) { return Text(row.qv_ZA_table_name); };
    // Short names compare case-insensitively, so 'cust' and 'CUST' match while 'x' does not.
    EXPECT_EQ(Read(shortNames.Get(L"Cust", std::nullopt, L"qv_load_tab", L"lt"), table).size(), 2u);
    // A table name leaves that table out, compared case-insensitively, so load_a drops and load_b
    // remains.
    EXPECT_EQ(Read(shortNames.Get(L"Cust", L"LOAD_A", L"qv_load_tab", L"lt"), table),
              std::vector<std::wstring>{L"load_b"});
    // An empty table name leaves both rows in, just as no table name does.
    EXPECT_EQ(Read(shortNames.Get(L"Cust", L"", L"qv_load_tab", L"lt"), table).size(), 2u);
}

TEST_F(LineageRepositoryTest, DataVaultColumnsAndDeprecatedKinds)
{
    repository->Execute(
        "INSERT INTO qv_obj_object (oo_obj_key, oo_name, oo_type_key) VALUES (1000, 'hub_a', 28), (1001, 'hub_b', 28), "
        "(1002, 'sat_c', 29);"
        "INSERT INTO qv_normal_col VALUES (1000, 1, 'o''key', 'h', 'Y'), (1001, 2, 'o''key', 'h', NULL), "
        "(1001, 3, 'o''key', 'h', 'N'), (1002, 4, 'o''key', 'h', 'Y');"
        "INSERT INTO qv_stage_tab (st_obj_key, st_type_ind) VALUES (1100, 'P'), (1101, 'P'), (1102, 'P');"
        "INSERT INTO qv_dim_tab (dt_obj_key, dt_type_ind) VALUES (1200, 'M');"
        "INSERT INTO qv_view_tab (vt_obj_key, vt_table_name, vt_type_ind) VALUES (1300, 'v1', 'D'), (1301, 'v2', 'M')");
    DataVaultRelationshipJoin dataVault(KindFourRepository::Texts(), statement);
    const auto column = [](DataVaultRelationshipJoinRow& row) { return std::to_wstring(row.nc_col_key.GetValue()); };
    // With 0, only the type-28 column whose last seeded value is 'Y' comes back; sat_c is of type
    // 29 and never matches.
    EXPECT_EQ(Read(dataVault.GetByTypeColumnNameAndKeyType(28, L"o'key", L'h', 0), column),
              std::vector<std::wstring>{L"1"});
    // With 1, the hub columns whose last seeded value is NULL or 'N' come back.
    auto others = Read(dataVault.GetByTypeColumnNameAndKeyType(28, L"o'key", L'h', 1), column);
    std::sort(others.begin(), others.end());
    EXPECT_EQ(others, (std::vector<std::wstring>{L"2", L"3"}));

    const auto kinds = [](const std::vector<FindDeprecatedObjectUsageJoinRow>& rows) {
        std::wstring text;
        for (const FindDeprecatedObjectUsageJoinRow& row : rows)
            text += std::to_wstring(row.ObjType.GetValue()) + Text(row.SubType) + L" ";
        return text;
    };
    // The three 'P' stage tables give one entry, so each kind is reported once; this dialect
    // reports only the stage kind, while the other also reports dimension and view kinds.
    EXPECT_EQ(kinds(FindDeprecatedObjectUsageJoinSqlServer(KindFourRepository::Texts(), statement).Get()), L"7P ");
    EXPECT_EQ(kinds(FindDeprecatedObjectUsageJoinTeradata(KindFourRepository::Texts(), statement).Get()),
              L"6M 7P 18D 18M ");
}

TEST_F(LineageRepositoryTest, ConnectionLookups)
{
    // Wizard set 0 is seeded, so a real set key of 0 can be told apart from the -1 returned for a
    // miss.
    repository->Execute(
        "INSERT INTO qv_meta_wizard_set VALUES (0, 'zero', NULL), (5, 'five', NULL);"
        "UPDATE qv_dbc_connect SET dc_wizard_set_key = 5, dc_db_type_ind = 2 WHERE dc_obj_key = 1;"
        "UPDATE qv_dbc_connect SET dc_wizard_set_key = 0, dc_db_type_ind = 4 WHERE dc_obj_key = 2;"
        "UPDATE qv_dbc_connect SET dc_wizard_set_key = 9 WHERE dc_obj_key = 3;"
        "INSERT INTO qv_load_tab (lt_obj_key, lt_table_name, lt_type, lt_connect_key, lt_file_name) VALUES "
        "(1000, 'Land_O''X', 'F', 2, 'x.csv'), (1001, 'dw_copy', 'D', 1, NULL);"
        "UPDATE qv_load_tab SET lt_script_key = 0 WHERE lt_obj_key = 1000;"
        // The retro copy tables are not in the fixture schema.
        "CREATE TABLE qv_retro_tab (rt_obj_key integer, rt_table_name varchar(64), rt_source_connect_key integer, "
        "rt_source_schema varchar(64));"
        "INSERT INTO qv_retro_tab VALUES (1100, 'land_o''x', 1, 'src')");
    DataTypeMappingByConnectionJoin mapping(KindFourRepository::Texts(), statement);
    // Connection 1 uses set 5 and connection 2 set 0; connection 3 points at the unseeded set 9,
    // and connection 99 does not exist.
    EXPECT_EQ(mapping.GetByConnectionKey(1), 5);
    EXPECT_EQ(mapping.GetByConnectionKey(2), 0);
    EXPECT_EQ(mapping.GetByConnectionKey(3), -1) << "a set key that names no set";
    EXPECT_EQ(mapping.GetByConnectionKey(99), -1);

    LandingTableConnectionInfoJoin landing(KindFourRepository::Texts(), statement);
    // One row comes from the load table on connection 2 with its file, and one from the retro copy
    // on connection 1, both matched case-insensitively with the quote intact.
    auto sources = Read(landing.GetByTableName(L"LAND_o'x"), [](LandingTableConnectionInfoJoinRow& row) {
        return Text(row.dc_name) + L"|" + Text(row.lt_file_name) + L"|" + std::to_wstring(row.lt_script_key.GetValue());
    });
    std::sort(sources.begin(), sources.end());
    EXPECT_EQ(sources, (std::vector<std::wstring>{L"DataWarehouse||0", L"Source|x.csv|0"}));
    // Object 1100 exists only as a retro copy, and its source schema is read from there.
    EXPECT_EQ(Read(landing.GetByObjKey(1100), [](auto& row) { return Text(row.lt_source_schema); }),
              std::vector<std::wstring>{L"src"});

    ListLoadTablesWithAConnectionJoin withConnection(KindFourRepository::Texts(), statement);
    // Load table 1001 on connection 1 reports that connection's name and key; load table 1000, of
    // type 'F' on connection 2, gives no row.
    EXPECT_EQ(Read(withConnection.Get(1001),
                   [](ListLoadTablesWithAConnectionJoinRow& row) {
                       return Text(row.dc_name) + L":" + std::to_wstring(row.lt_connect_key.GetValue());
                   }),
              std::vector<std::wstring>{L"DataWarehouse:1"});
    EXPECT_TRUE(Read(withConnection.Get(1000), [](auto& row) { return Text(row.dc_name); }).empty());

    GetExternalTargetsJoin external(KindFourRepository::Texts(), statement);
    EXPECT_EQ(Read(external.Get(4), [](auto& row) { return std::to_wstring(row.dt_target_key.GetValue()); }),
              (std::vector<std::wstring>{L"2", L"1"}))
        << "by connection, then target name";
    GetConnectionDbTypeFromTargetKeyJoin targetType(KindFourRepository::Texts(), statement);
    // Target 2 belongs to connection 1, whose database type was set to 2.
    EXPECT_EQ(Read(targetType.Get(2), [](auto& row) { return std::to_wstring(row.dc_db_type_ind.GetValue()); }),
              std::vector<std::wstring>{L"2"});
}

TEST_F(LineageRepositoryTest, ScriptAndTemplateLookups)
{
    repository->Execute(
        "INSERT INTO qv_tem_header (th_obj_key, th_name, th_user_key) VALUES (500, 't1', 1), (501, 't2', NULL);"
        "INSERT INTO qv_scr_line (sl_obj_key, sl_line_no, sl_line) VALUES (401, 2, 'SELECT * FROM load_o''x'), "
        "(401, 3, '-- loadXo''x is not it'), (400, 4, 'echo load_o''x # old'), (400, 5, 'LOAD_O''X')");
    IsTemplateLockedForEditJoin locks(KindFourRepository::Texts(), statement);
    // Template 501 has no user, and still one row comes back with the name read as empty.
    EXPECT_EQ(Read(locks.GetByTemplateKey(500), [](auto& row) { return Text(row.ua_name); }),
              std::vector<std::wstring>{L"demo_user"});
    EXPECT_EQ(Read(locks.GetByTemplateKey(501), [](auto& row) { return Text(row.ua_name); }),
              std::vector<std::wstring>{L""});

    ListScriptsContainingObjectJoin scripts(KindFourRepository::Texts(), statement);
    const auto name = [](ListScriptsContainingObjectJoinRow& row) { return Text(row.oo_name); };
    // With no exclusions, each script that has a line containing the name is found; script 401 is
    // demo_python_script and script 400 is demo_host_script.
    auto found = Read(scripts.Get(L"load_o'x", {}), name);
    std::sort(found.begin(), found.end());
    EXPECT_EQ(found, (std::vector<std::wstring>{L"demo_host_script", L"demo_python_script"}));
    // "_" matches the X of the comment line, which only the excluded pattern "is%it" keeps out.
    found = Read(scripts.Get(L"load_o'x", {L"select", L"echo"}), name);
    std::sort(found.begin(), found.end());
    EXPECT_EQ(found, (std::vector<std::wstring>{L"demo_host_script", L"demo_python_script"}));
    // "is%it" removes the comment line of script 401, its last match, leaving only script 400.
    EXPECT_EQ(Read(scripts.Get(L"load_o'x", {L"select", L"echo", L"is%it"}), name),
              std::vector<std::wstring>{L"demo_host_script"});

    GetScriptLineContainingObjectJoin lines(KindFourRepository::Texts(), statement);
    // Both lines of script 400 contain the name in some letter case.
    EXPECT_EQ(Read(lines.Get(L"LOAD_O'X", 400), [](auto& row) { return Text(row.sl_line); }),
              (std::vector<std::wstring>{L"echo load_o'x # old", L"LOAD_O'X"}));
    EXPECT_EQ(Read(lines.Get(L"load_o'x", 401), [](auto& row) { return Text(row.sl_line); }),
              (std::vector<std::wstring>{L"SELECT * FROM load_o'x", L"-- loadXo'x is not it"}))
        << "\"_\" is the caller's wildcard";
    // "%" in the name also acts as a wildcard, so "from%o'x" matches only the SELECT line.
    EXPECT_EQ(Read(lines.Get(L"from%o'x", 401), [](auto& row) { return Text(row.sl_line); }),
              std::vector<std::wstring>{L"SELECT * FROM load_o'x"});

    // The script without a language has NULL in both key columns, each with a buffer of its own.
    ScriptWithScriptLanguageJoin withLanguage(KindFourRepository::Texts(), statement);
    const auto language = [](ScriptWithScriptLanguageJoinRow& row) {
        const auto key = [](auto& column) {
            // Reads the indicator first, so a NULL key prints as "null" rather than whatever value
            // its buffer holds.
            return *column.GetIndicator() == SQL_NULL_DATA ? std::wstring(L"null") : std::to_wstring(column.GetValue());
        };
        return Text(row.sh_name) + L":" + key(row.sh_script_language_key) + L":" + key(row.sl_key) + L":"
               + Text(row.sl_name);
    };
    auto all = Read(withLanguage.GetAll(), language);
    std::sort(all.begin(), all.end());
    // The host script has no language, so both keys are NULL and the language name is read as
    // empty.
    EXPECT_EQ(all, (std::vector<std::wstring>{L"demo_host_script:null:null:", L"demo_python_script:1:1:Python"}));
    // The script name is matched case-insensitively.
    EXPECT_EQ(Read(withLanguage.GetByScriptName(L"DEMO_host_SCRIPT"), language),
              std::vector<std::wstring>{L"demo_host_script:null:null:"});
}

TEST_F(LineageRepositoryTest, ProjectsGroupsAndJobsOfAnObjectName)
{
    repository->Execute(
        "INSERT INTO qv_obj_object (oo_obj_key, oo_name, oo_type_key, oo_target_key) VALUES "
        "(1000, 'O''HARA', 8, 2), (1001, 'o''hara', 6, 99), (1002, 'other', 8, NULL);"
        "INSERT INTO qv_obj_project (op_project_key, op_description) VALUES (1, 'p1'), (2, 'p2');"
        "INSERT INTO qv_obj_pro_map (opm_obj_key, opm_project_key) VALUES (1000, 1), (1000, 2);"
        "INSERT INTO qv_obj_group (og_group_key, og_description) VALUES (10, 'g10'), (11, 'g11');"
        "INSERT INTO qv_pro_gro_map (pgm_project_key, pgm_group_key) VALUES (2, 10), (2, 11);"
        "INSERT INTO qv_wrk_job_ctrl (wjc_job_key, wjc_name) VALUES (5, 'nightly');"
        "INSERT INTO qv_wrk_task_ctrl (wtc_job_key, wtc_task_key, wtc_obj_key, wtc_type) VALUES (5, 1, 1000, 'L'), (5, 2, 1001, 'P'), (5, 3, 1000, 'J'), "
        "(5, 4, 1000, NULL), (5, 5, 1002, 'L')");
    ListObjectsAndProjectsJoin projects(KindFourRepository::Texts(), statement);
    // Both objects match "O'Hara". O'HARA gives one row per project and group: p1 has no group, p2
    // has two. o'hara, on the missing target 99 and in no project, still appears with every other
    // part empty.
    auto rows = Read(projects.Get(L"O'Hara"), [](ListObjectsAndProjectsJoinRow& row) {
        return Text(row.oo_name) + L"|" + Text(row.dt_name) + L"|" + Text(row.op_description) + L"|"
               + Text(row.og_description);
    });
    std::sort(rows.begin(), rows.end());
    EXPECT_EQ(rows, (std::vector<std::wstring>{L"O'HARA|dw_target|p1|", L"O'HARA|dw_target|p2|g10",
                                               L"O'HARA|dw_target|p2|g11", L"o'hara|||"}));

    const auto task = [](auto& row) {
        return Text(row.wjc_name) + L"#" + std::to_wstring(row.wtc_task_key.GetValue());
    };
    // Tasks 1 and 2 of job 5 match; task 3 of type 'J', task 4 with no type and task 5 on another
    // object drop out.
    auto jobs = Read(ListJobsContainingObjectNameJoin(KindFourRepository::Texts(), statement).Get(L"o'HARA"), task);
    std::sort(jobs.begin(), jobs.end());
    EXPECT_EQ(jobs, (std::vector<std::wstring>{L"nightly#1", L"nightly#2"}));
    // Both joins must return the same job and task pairs for the same name.
    auto same = Read(TaskAndJobControlJoin(KindFourRepository::Texts(), statement).Get(L"o'HARA"), task);
    std::sort(same.begin(), same.end());
    EXPECT_EQ(same, jobs);
}
