#include "../indexes/KindFourRepository.h"
#include "DaoLib/lineage/GetDerivedKeyAndColumnTeradata.h"
#include "DaoLib/lineage/GetTableSources.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

using namespace Quorvelant;
using namespace Quorvelant::Dao;

namespace
{
class SourcesRepositoryTest : public KindFourRepository
{
};

std::wstring Number(Rdbms::ScalarDataType<long, SQL_C_SLONG>& column)
{
    return *column.GetIndicator() == SQL_NULL_DATA ? L"null" : std::to_wstring(column.GetValue());
}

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
    std::sort(texts.begin(), texts.end());
    return texts;
}
} // namespace

TEST_F(SourcesRepositoryTest, SourcesOfStageFactOlapAndLoadTablesAndOfASourceMapping)
{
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
    GetTableSources sources(Texts(), DatabaseTeradata, statement);

    EXPECT_EQ(Sources(sources.GetSourcesOfObject(7, 1101, 0, 0, 0, false)),
              std::vector<std::wstring>{L"1100|8|customer|upd_stage|1101"})
        << "a join column and a source that is no object give nothing";
    EXPECT_EQ(Sources(sources.GetSourcesOfObject(7, 0, 0, 0, 0, true)),
              (std::vector<std::wstring>{L"1100|8|customer|upd_stage|1101", L"1103|8|orders|upd_stage|1101"}));
    EXPECT_EQ(Sources(sources.GetSourcesOfObject(7, 1101, 3, 0, 0, true)),
              std::vector<std::wstring>{L"1100|8|customer|upd_stage|1101"});
    EXPECT_TRUE(Sources(sources.GetSourcesOfObject(7, 1101, 4, 0, 0, true)).empty());

    EXPECT_EQ(Sources(sources.GetSourcesOfObject(5, 1104, 0, 0, 0, false)),
              std::vector<std::wstring>{L"500|69|map_sales|upd_stage|1104"})
        << "a table with source mappings has them as its sources";
    EXPECT_EQ(Sources(sources.GetSourcesOfSourceMapping(500)), std::vector<std::wstring>{L"1103|8|orders|null|500"})
        << "mapping sources compare names exactly";

    EXPECT_EQ(Sources(sources.GetSourcesOfObject(23, 0, 0, 0, 0, true)),
              std::vector<std::wstring>{L"1100|8|customer|OLAP Process|1106"});
    EXPECT_EQ(Sources(sources.GetSourcesOfObject(8, 0, 0, 0, 5, true)),
              std::vector<std::wstring>{L"1100|8|customer|null|1103"})
        << "a load table whose connection is a target's";
}

// The Teradata code of a merge stage table is 2; it must end its item of the spec, so 20 is not a merge.
TEST_F(SourcesRepositoryTest, ColumnsDerivedFromASourceColumnEverywhereTheyAreRecorded)
{
    repository->Execute(
        "INSERT INTO qv_obj_object (oo_obj_key, oo_name, oo_type_key) VALUES (1201, 'stg_merge', 7), (1202, 'stg_20', "
        "7), (1203, 'stg_5', 7), (1204, 'stg_m', 7), (1205, 'dim_cust', 6), (1206, 'mgp', 23), (1207, 'ld_cust', 8), "
        "(1208, 'ld_other', 8), (1209, 'Cust''s', 8);"
        "INSERT INTO qv_stage_tab (st_obj_key, st_gen_spec) VALUES (1201, 'x;sbtype=2;y'), (1202, 'sbtype=20'), "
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

    EXPECT_EQ(Derived(derived.Get(L"cust's", L"ID", 5, 0, 0)),
              (std::vector<std::wstring>{L"1201|id|null|id", L"1204|id|null|id", L"1205|cust_id|600|ID",
                                         L"1205|cust_id|null|Id", L"1206|Amount|null|id", L"1207|id|null|id"}));
    EXPECT_EQ(Derived(derived.Get(L"cust's", L"ID", 5, 3, 0)), std::vector<std::wstring>{L"1201|id|null|id"});

    const std::vector<std::wstring> everything = Derived(derived.Get(L"", L"", 5, 0, 0));
    EXPECT_EQ(std::count_if(everything.begin(), everything.end(),
                            [](const std::wstring& row) { return row.starts_with(L"1209|"); }),
              0)
        << "an object named like its own source table";
    EXPECT_NE(std::find(everything.begin(), everything.end(), L"1202|id|null|ident"), everything.end());
}
