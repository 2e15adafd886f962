/*
 * Checks lineage lookups against a repository filled by each test's own INSERT statements, so
 * every expected row can be traced to the data inserted just above it. The fixture derives from
 * KindFourRepository, from which the tests use repository, statement, Texts() and Read. Each
 * lookup is built from Texts(), or from a RepositoryContext for Teradata, together with the shared
 * statement. Its rows are flattened into strings joined by |, with Number and OrNull printing NULL
 * as null so that a missing key can be told apart from zero.
 */
#include "../KindFourRepository.h"
#include "DaoLib/lineage/ArtificialKeyJoin.h"
#include "DaoLib/lineage/BasicColumnInfo.h"
#include "DaoLib/lineage/CollectAutoAddJoins.h"
#include "DaoLib/lineage/GetColumnsJoin.h"
#include "DaoLib/lineage/GetDerivedKeyAndColumnTeradata.h"
#include "DaoLib/lineage/GetExternalTableSources.h"
#include "DaoLib/lineage/GetSourceColumnJoin.h"
#include "DaoLib/lineage/GetSourceTableJoin.h"
#include "DaoLib/lineage/GetTableSources.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

using namespace Quorvelant;
using namespace Quorvelant::Dao;

namespace
{
// Empty subclass so these tests run under their own suite name with the KindFourRepository
// fixture.
class SourcesRepositoryTest : public KindFourRepository
{
};

// Reads the indicator first: when it is SQL_NULL_DATA the value buffer holds nothing to print, so
// the text null is returned instead of a number.
std::wstring Number(Rdbms::ScalarDataType<long, SQL_C_SLONG>& column)
{
    return *column.GetIndicator() == SQL_NULL_DATA ? L"null" : std::to_wstring(column.GetValue());
}

// Uses IsNull rather than an indicator; an empty but non-null text prints as nothing, as in the ||
// of a row checked below.
std::wstring OrNull(const Rdbms::CompoundDataType<wchar_t, SQL_C_WCHAR>& column)
{
    return column.IsNull() ? L"null" : Text(column);
}

// "source|type|name|update name|derived object" per row, sorted.
std::vector<std::wstring> Sources(RowSet<GetTableSourcesRow> rows)
{
    std::vector<std::wstring> texts;
    for (GetTableSourcesRow& row : rows)
        texts.push_back(Number(row.obj_key) + L"|" + Number(row.obj_type) + L"|" + Text(row.table_name) + L"|"
                        + OrNull(row.update_name) + L"|" + Number(row.derived_obj_key));
    // Sorting makes the comparison independent of the order in which the query returns rows.
    std::sort(texts.begin(), texts.end());
    return texts;
}

// "object|column|source mapping|source column" per row, sorted.
std::vector<std::wstring> Derived(RowSet<GetDerivedKeyAndColumnRow> rows)
{
    std::vector<std::wstring> texts;
    for (GetDerivedKeyAndColumnRow& row : rows)
        texts.push_back(Number(row.obj_key) + L"|" + Text(row.col_name) + L"|" + Number(row.source_key) + L"|"
                        + Text(row.src_column));
    // Sorted for the same reason as Sources.
    std::sort(texts.begin(), texts.end());
    return texts;
}

} // namespace

TEST_F(SourcesRepositoryTest, SourcesOfStageFactOlapAndLoadTablesAndOfASourceMapping)
{
    // 1101 is a stage table of type 7 whose update table is 1102, upd_stage. Its three columns
    // name CUSTOMER, orders with join flag y, and nobody. Project 7 is in group 3 and holds only
    // customer 1100.
    repository->Execute(
        "INSERT INTO qv_obj_object (oo_obj_key, oo_name, oo_type_key) VALUES (1100, 'customer', 8), (1101, "
        "'stage_cust', 7), (1102, 'upd_stage', 3), (1103, 'orders', 8), (1104, 'fact_sales', 5), (1106, 'cube_mgp', 23);"
        "INSERT INTO qv_stage_tab (st_obj_key, st_update_key) VALUES (1101, 1102);"
        "INSERT INTO qv_stage_col (sc_obj_key, sc_col_key, sc_src_table, sc_join_flag) VALUES (1101, 1, 'CUSTOMER', "
        "NULL), (1101, 2, 'orders', 'y'), (1101, 3, 'nobody', 'N');"
        "INSERT INTO qv_fact_tab (ft_obj_key, ft_update_key) VALUES (1104, 1102);"
        "INSERT INTO qv_fact_col (fc_obj_key, fc_col_key, fc_src_table) VALUES (1104, 1, 'customer');"
        "INSERT INTO qv_source_mapping_tab (smt_source_mapping_key, smt_parent_obj_key, smt_table_name) VALUES "
        "(500, 1104, 'map_sales');"
        "INSERT INTO qv_source_mapping_col (smc_source_mapping_key, smc_parent_col_key, smc_src_table) VALUES "
        "(500, 1, 'orders'), (500, 2, 'CUSTOMER');"
        "INSERT INTO qv_olap_mgp (om_mgp_key, om_obj_key, om_source_table) VALUES (1, 1106, 'Customer');"
        "INSERT INTO qv_load_tab (lt_obj_key, lt_connect_key) VALUES (1103, 9);"
        "INSERT INTO qv_load_col (lc_obj_key, lc_col_key, lc_src_table) VALUES (1103, 1, 'customer');"
        "INSERT INTO qv_dbc_target (dt_target_key, dt_connect_key) VALUES (11, 9);"
        "INSERT INTO qv_obj_pro_map (opm_project_key, opm_obj_key) VALUES (7, 1100);"
        "INSERT INTO qv_pro_gro_map (pgm_group_key, pgm_project_key) VALUES (3, 7)");
    GetTableSources sources(RepositoryContext(Texts(), DatabaseTeradata), statement);

    // Source names match object names regardless of case, so CUSTOMER finds customer 1100; orders
    // is dropped because its column is a join column and the last argument is false.
    EXPECT_EQ(Sources(sources.GetSourcesOfObject(7, 1101, 0, 0, 0, false)),
              std::vector<std::wstring>{L"1100|8|customer|upd_stage|1101"})
        << "a join column and a source that is no object give nothing";
    // With true, the join column's source orders 1103 is kept, and object key 0 returns the
    // sources of every stage table.
    EXPECT_EQ(Sources(sources.GetSourcesOfObject(7, 0, 0, 0, 0, true)),
              (std::vector<std::wstring>{L"1100|8|customer|upd_stage|1101", L"1103|8|orders|upd_stage|1101"}));
    // A third argument of 3 keeps only sources in projects of group 3, which holds just customer
    // 1100; group 4 has no project, so nothing is left.
    EXPECT_EQ(Sources(sources.GetSourcesOfObject(7, 1101, 3, 0, 0, true)),
              std::vector<std::wstring>{L"1100|8|customer|upd_stage|1101"});
    EXPECT_TRUE(Sources(sources.GetSourcesOfObject(7, 1101, 4, 0, 0, true)).empty());

    // Fact 1104 has source mapping 500, which comes back as the source with type 69 in place of
    // its column's own source, customer.
    EXPECT_EQ(Sources(sources.GetSourcesOfObject(5, 1104, 0, 0, 0, false)),
              std::vector<std::wstring>{L"500|69|map_sales|upd_stage|1104"})
        << "a table with source mappings has them as its sources";
    // Of the mapping's columns, orders matches orders exactly while CUSTOMER does not match
    // customer; a mapping has no update table, hence null.
    EXPECT_EQ(Sources(sources.GetSourcesOfSourceMapping(500)), std::vector<std::wstring>{L"1103|8|orders|null|500"})
        << "mapping sources compare names exactly";

    // Cube 1106 of type 23 names Customer, which is matched to customer 1100, and reports the
    // fixed update name OLAP Process.
    EXPECT_EQ(Sources(sources.GetSourcesOfObject(23, 0, 0, 0, 0, true)),
              std::vector<std::wstring>{L"1100|8|customer|OLAP Process|1106"});
    // Load table 1103 uses connection 9, which target 11 also uses; its column sourced from
    // customer yields 1100, with no update table.
    EXPECT_EQ(Sources(sources.GetSourcesOfObject(8, 0, 0, 0, 5, true)),
              std::vector<std::wstring>{L"1100|8|customer|null|1103"})
        << "a load table whose connection is a target's";
}

// The Teradata code of a merge stage table is 2; whatever follows it but a digit ends it, so 20 is not a merge.
TEST_F(SourcesRepositoryTest, ColumnsDerivedFromASourceColumnEverywhereTheyAreRecorded)
{
    // Only stage tables whose spec sets sbtype to 2 or to Merge, in any case, count as merge
    // tables: 1201 and 1204 here, but not sbtype=20 or sbtype=5. A merge table reports its
    // column's own name as the source column, so id matches ID even though sc_src_column is ident.
    repository->Execute(
        "INSERT INTO qv_obj_object (oo_obj_key, oo_name, oo_type_key) VALUES (1201, 'stg_merge', 7), (1202, 'stg_20', "
        "7), (1203, 'stg_5', 7), (1204, 'stg_m', 7), (1205, 'dim_cust', 6), (1206, 'mgp', 23), (1207, 'ld_cust', 8), "
        "(1208, 'ld_other', 8), (1209, 'Cust''s', 8);"
        "INSERT INTO qv_stage_tab (st_obj_key, st_gen_spec) VALUES (1201, 'x sbtype=2 y'), (1202, 'sbtype=20'), "
        "(1203, 'sbtype=5'), (1204, 'SBTYPE=Merge');"
        "INSERT INTO qv_stage_col (sc_obj_key, sc_col_key, sc_col_name, sc_src_table, sc_src_column) VALUES "
        "(1201, 1, 'id', 'CUST''S', 'ident'), (1202, 2, 'id', 'cust''s', 'ident'), (1203, 3, 'id', 'cust''s', "
        "'ident'), (1204, 4, 'id', 'cust''s', 'ident');"
        "INSERT INTO qv_dim_col (dc_obj_key, dc_col_key, dc_col_name, dc_src_table, dc_src_column) VALUES "
        "(1205, 1, 'cust_id', 'cust''s', 'Id');"
        "INSERT INTO qv_source_mapping_tab (smt_source_mapping_key, smt_parent_obj_key, smt_table_name) VALUES "
        "(600, 1205, 'map_dim');"
        "INSERT INTO qv_source_mapping_col (smc_source_mapping_key, smc_parent_col_key, smc_src_table, "
        "smc_src_column) VALUES (600, 1, 'Cust''s', 'ID');"
        "INSERT INTO qv_olap_mgp (om_mgp_key, om_obj_key, om_source_table) VALUES (1, 1206, 'Cust''s');"
        "INSERT INTO qv_olap_mgp_mea (omm_mea_key, omm_obj_key, omm_name, omm_source_column) VALUES "
        "(1, 1206, 'Amount', 'id');"
        "INSERT INTO qv_load_tab (lt_obj_key, lt_connect_key) VALUES (1207, 5), (1208, 6), (1209, 5);"
        "INSERT INTO qv_load_col (lc_obj_key, lc_col_key, lc_col_name, lc_src_table, lc_src_column) VALUES "
        "(1207, 1, 'id', 'cust''s', 'id'), (1208, 1, 'id', 'cust''s', 'id'), (1209, 1, 'id', 'cust''s', 'id');"
        "INSERT INTO qv_obj_pro_map (opm_project_key, opm_obj_key) VALUES (7, 1201);"
        "INSERT INTO qv_pro_gro_map (pgm_group_key, pgm_project_key) VALUES (3, 7)");
    GetDerivedKeyAndColumnTeradata derived(Texts(), statement);

    // Table and column names compare regardless of case. Dim 1205 appears twice: once from its own
    // column with Id and once through source mapping 600 with ID. The measure of cube 1206 and
    // load table 1207 on connection 5 follow, while 1208 on connection 6 is left out.
    EXPECT_EQ(Derived(derived.Get(L"cust's", L"ID", 5, 0, 0)),
              (std::vector<std::wstring>{L"1201|id|null|id", L"1204|id|null|id", L"1205|cust_id|600|ID",
                                         L"1205|cust_id|null|Id", L"1206|Amount|null|id", L"1207|id|null|id"}));
    // A fourth argument of 3 narrows the result to objects in projects of group 3, which holds
    // only 1201.
    EXPECT_EQ(Derived(derived.Get(L"cust's", L"ID", 5, 3, 0)), std::vector<std::wstring>{L"1201|id|null|id"});

    // The list for empty names is used for two checks: 1209 never appears, and 1202 does as an
    // ordinary stage table.
    const std::vector<std::wstring> everything = Derived(derived.Get(L"", L"", 5, 0, 0));
    // The name of 1209, Cust's, equals the source table of its own column, so it is not counted as
    // derived from that table.
    EXPECT_EQ(std::count_if(everything.begin(), everything.end(),
                            [](const std::wstring& row) { return row.starts_with(L"1209|"); }),
              0)
        << "an object named like its own source table";
    // Read as an ordinary stage table, 1202 reports its sc_src_column ident rather than its column
    // name.
    EXPECT_NE(std::find(everything.begin(), everything.end(), L"1202|id|null|ident"), everything.end());
}

TEST_F(SourcesRepositoryTest, AutoAddJoinsAndExternalSources)
{
    // Stage 1301 and aggregate 1302 have specs containing autoadd or auto_add; the view with
    // autoXadd and the dim and join tables with autoadd-like specs are not expected among the
    // results.
    repository->Execute(
        "INSERT INTO qv_obj_object (oo_obj_key, oo_name, oo_type_key) VALUES (1301, 'stg_auto', 7), (1302, "
        "'agg_auto', 9), (1303, 'view_x', 18), (1304, 'dim_upper', 6), (1305, 'upd', 3), (1306, 'join_auto', 20), "
        "(1310, 'ld_ext', 8);"
        "INSERT INTO qv_stage_tab (st_obj_key, st_gen_spec, st_update_key) VALUES (1301, 'x autoadd y', 1305);"
        "INSERT INTO qv_agg_tab (at_obj_key, at_gen_spec) VALUES (1302, 'auto_add');"
        "INSERT INTO qv_view_tab (vt_obj_key, vt_gen_spec) VALUES (1303, 'autoXadd');"
        "INSERT INTO qv_dim_tab (dt_obj_key, dt_gen_spec) VALUES (1304, 'AUTOADD');"
        "INSERT INTO qv_join_tab (jt_obj_key, jt_gen_spec) VALUES (1306, 'autoadd');"
        "INSERT INTO qv_obj_pro_map (opm_project_key, opm_obj_key) VALUES (8, 1302);"
        "INSERT INTO qv_pro_gro_map (pgm_group_key, pgm_project_key) VALUES (4, 8);"
        "INSERT INTO qv_load_tab (lt_obj_key, lt_connect_key, lt_type, lt_script_key) VALUES (1310, 2, 'F', 400);"
        "INSERT INTO qv_load_col (lc_obj_key, lc_col_key, lc_src_table) VALUES (1310, 1, 'orders'), (1310, 2, ''), "
        "(1310, 3, NULL);"
        // A target without a connection: NOT IN over its connection keys would leave out every table.
        "INSERT INTO qv_dbc_target (dt_target_key, dt_connect_key) VALUES (12, NULL);"
        "CREATE TABLE qv_retro_tab (rt_obj_key integer, rt_source_schema varchar(64), rt_source_connect_key "
        "integer);"
        "INSERT INTO qv_retro_tab VALUES (1320, 'src', 3), (1321, 'dw', 1);"
        "INSERT INTO qv_retro_col (rc_obj_key, rc_col_key, rc_src_table) VALUES (1320, 1, 'hist'), (1321, 1, 'x')");

    CollectAutoAddJoins autoAdd(Texts(), statement);
    const auto named = [](CollectAutoAddJoinsRow& row) {
        return Number(row.obj_key) + L"|" + Number(row.obj_type) + L"|" + Text(row.obj_name) + L"|"
               + OrNull(row.update_name);
    };
    auto all = Read(autoAdd.Get(0, 0), named);
    std::sort(all.begin(), all.end());
    // Only the stage and aggregate tables come back; the stage table reports update table 1305,
    // upd, while the aggregate has none.
    EXPECT_EQ(all, (std::vector<std::wstring>{L"1301|7|stg_auto|upd", L"1302|9|agg_auto|null"}));
    // Group 4 reaches project 8, which holds only 1302.
    EXPECT_EQ(Read(autoAdd.Get(4, 0), named), std::vector<std::wstring>{L"1302|9|agg_auto|null"});

    GetExternalTableSources external(RepositoryContext(Texts(), DatabaseTeradata), statement);
    const auto source = [](GetExternalTableSourceRow& row) {
        return Text(row.ext_name) + L"|" + OrNull(row.load_type) + L"|" + Number(row.script_key) + L"|"
               + OrNull(row.script_name) + L"|" + OrNull(row.con_name) + L"|" + Number(row.derived_obj_key);
    };
    // Load table 1310 has three columns, but only the one naming orders gives a row; the empty and
    // NULL source tables give none.
    EXPECT_EQ(Read(external.Get(1310, 8, 1), source),
              std::vector<std::wstring>{L"orders|F|400|demo_host_script|Source|1310"});
    // Asked with connection 2, which is 1310's own lt_connect_key, nothing counts as external.
    EXPECT_TRUE(Read(external.Get(1310, 8, 2), source).empty()) << "loaded from the warehouse's own connection";
    // Retro table 1320 on connection 3 is reported with null and 0 in place of the load type and
    // script; 1321 on connection 1 does not appear.
    EXPECT_EQ(Read(external.Get(0, 21, 2), source), std::vector<std::wstring>{L"hist|null|0|null|UnixHost|1320"})
        << "a retro table of a target's connection is not external";
}

TEST_F(SourcesRepositoryTest, ColumnsOfAnyKindAndWhereTheyComeFrom)
{
    // A 100-character measure name, wider than the names GetColumnsJoin reads.
    const std::string longName(100, 'm');
    repository->Execute(
        "INSERT INTO qv_obj_object (oo_obj_key, oo_name, oo_type_key) VALUES (1401, 'Sales', 23), (1402, 'ld_x', 8), "
        "(1403, 'dim_x', 6), (1405, 'SALES', 24), (1407, 'O''STAGE', 7);"
        "INSERT INTO qv_olap_mgp (om_mgp_key, om_obj_key, om_source_table) VALUES (5, 1401, 'fact_sales');"
        "INSERT INTO qv_olap_mgp_mea (omm_mea_key, omm_obj_key, omm_name, omm_data_type, omm_source_column, "
        "omm_order) VALUES (1, 1401, 'Amount', 'money', 'amt', 2), (2, 1401, '"
        + longName
        + "', 'int', 'cnt', 1);"
          "INSERT INTO qv_olap_dim_att (oda_att_key, oda_obj_key, oda_att_name, oda_order) VALUES (1, 1405, 'Region', "
          "1);"
          "INSERT INTO qv_load_tab (lt_obj_key, lt_table_name, lt_connect_key, lt_type) VALUES (1402, 'ld_x', 4, "
          "'F');"
          "INSERT INTO qv_load_col (lc_obj_key, lc_col_key, lc_col_name, lc_data_type, lc_src_table, lc_src_column, "
          "lc_order) VALUES (1402, 1, 'b', 'int', 'tbl', 'col_b', 2), (1402, 2, 'a', 'text', 'tbl', 'col_a', 1);"
          "INSERT INTO qv_dim_tab (dt_obj_key, dt_artificial_seq) VALUES (1403, 'seq_x');"
          "INSERT INTO qv_dim_col (dc_obj_key, dc_col_key, dc_col_name, dc_data_type, dc_artificial_key_ind, "
          "dc_src_table) VALUES (1403, 1, 'dim_key', 'integer', 'Y', NULL), (1403, 2, 'name', 'text', 'N', "
          "'LOAD_CUSTOMER'), (1403, 3, 'city', 'text', NULL, 'load_customer');"
          "INSERT INTO qv_stage_tab (st_obj_key, st_table_name) VALUES (1407, 'O''STAGE');"
          "INSERT INTO qv_stage_col (sc_obj_key, sc_col_key, sc_col_name, sc_src_table, sc_src_column, sc_order) "
          "VALUES (1407, 1407, 'id', 'src', 'src_id', 1);"
          "INSERT INTO qv_source_mapping_tab (smt_source_mapping_key, smt_parent_obj_key, smt_table_name) VALUES "
          "(701, 1407, 'm_a'), (702, 1407, 'm_b'), (703, 1403, 'map_x');"
          "INSERT INTO qv_source_mapping_col (smc_source_mapping_key, smc_parent_col_key, smc_src_column) VALUES "
          "(703, 3, 'c3'), (703, 1, 'c1'), (703, 2, 'c2')");

    BasicColumnInfo info(Texts(), statement);
    const auto nameAndType = [](BasicColumnInfoRow& row) { return Text(row.col_name) + L"|" + Text(row.data_type); };
    // Columns come in order of their order value, so the long name with order 1 precedes Amount
    // with order 2, and a precedes b for the load table.
    EXPECT_EQ(Read(info.GetColumns(1401, 23), nameAndType),
              (std::vector<std::wstring>{std::wstring(100, L'm') + L"|int", L"Amount|money"}))
        << "a measure name wider than a column name";
    EXPECT_EQ(Read(info.GetColumns(1402, 8), nameAndType), (std::vector<std::wstring>{L"a|text", L"b|int"}));

    ArtificialKeyJoin artificial(Texts(), statement);
    // Only dim_key has artificial key indicator Y; the columns with N and NULL do not come back.
    // The sequence name comes from the dim table's dt_artificial_seq.
    EXPECT_EQ(Read(artificial.Get(6, 1403),
                   [](ArtificialKeyJoinRow& row) {
                       return Text(row.col_name) + L"|" + Text(row.data_type) + L"|" + Text(row.artificial_seq);
                   }),
              std::vector<std::wstring>{L"dim_key|integer|seq_x"});

    GetColumnsJoin names(Texts(), statement);
    const auto name = [](GetColumnsRow& row) { return Text(row.col_name); };
    // Counted only: this row reads names of up to 64 characters, and one measure's is longer.
    EXPECT_EQ(Read(names.Get(23, L"sales"), [](GetColumnsRow&) { return std::wstring(); }).size(), 2u);
    // Names compare regardless of case, and the type chooses between Sales of type 23 and SALES of
    // type 24.
    EXPECT_EQ(Read(names.Get(24, L"sales"), name), std::vector<std::wstring>{L"Region"});
    EXPECT_EQ(Read(names.Get(7, L"o'stage"), name), std::vector<std::wstring>{L"id"});
    // Mapping 703's columns come back as c1, c2, c3 even though they were inserted in the order 3,
    // 1, 2.
    EXPECT_EQ(Read(names.Get(69, L"MAP_X"), name), (std::vector<std::wstring>{L"c1", L"c2", L"c3"}));

    GetSourceColumnJoin sourceColumn(RepositoryContext(Texts(), DatabaseTeradata), statement);
    const auto origin = [](GetSourceColumnRow& row) {
        return Text(row.src_table) + L"|" + Text(row.src_column) + L"|" + Number(row.connect_key) + L"|"
               + OrNull(row.smt_table_name) + L"|" + Number(row.oo_type_key) + L"|" + OrNull(row.lt_type);
    };
    // Stage column id matches ID regardless of case; a stage table has no connection here, so the
    // key reads -1.
    auto stage = Read(sourceColumn.Get(7, L"o'stage", L"ID"), origin);
    std::sort(stage.begin(), stage.end());
    EXPECT_EQ(stage, (std::vector<std::wstring>{L"src|src_id|-1|m_a|7|null", L"src|src_id|-1|m_b|7|null"}))
        << "one row per source mapping of the table";
    // For a load table, connection 4 and type F come through, while the mapping name is empty
    // rather than null and the type key is -1.
    EXPECT_EQ(Read(sourceColumn.Get(8, L"LD_X", L"A"), origin), std::vector<std::wstring>{L"tbl|col_a|4||-1|F"});
    // A measure reports its cube's source table and the measure's source column.
    EXPECT_EQ(Read(sourceColumn.Get(23, L"sales", L"AMOUNT"), origin),
              std::vector<std::wstring>{L"fact_sales|amt|-1||-1|null"});

    GetSourceTableJoin sourceTable(Texts(), statement);
    // Columns 2 and 3 of dim 1403 name LOAD_CUSTOMER and load_customer, and both match the same
    // object, so it is listed twice; column 1, with a NULL source, adds nothing.
    EXPECT_EQ(Read(sourceTable.Get(1403, 6),
                   [](GetSourceTableRow& row) { return Number(row.oo_obj_key) + L"|" + Number(row.oo_type_key); }),
              (std::vector<std::wstring>{L"100|8", L"100|8"}))
        << "once per column that names it";
}
