/*
 * Checks the SQL that the derived key and column builders produce: each branch builder on its own,
 * the SQL Server query that joins twenty branches by UNION ALL in a fixed order, each database's
 * merge-stage key query and load branch, and the dropping of source conditions when the source
 * table is empty. Make picks an implementation by variant name. The expected texts are assembled
 * from the helpers Typed, Mapped and MergeCondition and from the branch constants, all written for
 * the dbo. prefix except where a test builds its prefix from TextsOf. BuildQuery and Get are
 * compared on the same statement, so the text that is sent must equal the built text.
 */
#include "../RecordingStatement.h"
#include "../VariantTables.h"
#include "DaoLib/lineage/GetDerivedKeyAndColumnDb2.h"
#include "DaoLib/lineage/GetDerivedKeyAndColumnOracle.h"
#include "DaoLib/lineage/GetDerivedKeyAndColumnSqlServer.h"
#include "DaoLib/lineage/GetDerivedKeyAndColumnTeradata.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

using namespace Quorvelant::Dao;

namespace
{
// Returns the implementation that MakeVariant chooses for the variant name, seen through
// IGetDerivedKeyAndColumn and bound to the recording statement.
std::shared_ptr<IGetDerivedKeyAndColumn> Make(const std::string& variant,
                                              const std::shared_ptr<RecordingStatement>& statement)
{
    return MakeVariant<IGetDerivedKeyAndColumn, GetDerivedKeyAndColumnSqlServer, GetDerivedKeyAndColumnDb2,
                       GetDerivedKeyAndColumnTeradata, GetDerivedKeyAndColumnOracle>(variant, statement);
}

// The source table and column of the SQL Server texts; their quotes are doubled in every branch.
const std::wstring SourceTable = L"Cust'o";
const std::wstring SourceColumn = L"I'd";
// Both conditions compare against upper-cased columns, and the stored names are upper-cased in SQL
// as well, so the matches ignore case.
const std::wstring TableCondition = L"UPPER('Cust''o')";
const std::wstring ColumnCondition = L"UPPER('I''d')";
// Branches with no source mapping fill source_key and source_name with typed NULLs. This gives
// every branch the same six columns, which the UNION ALL in BuildQuery relies on.
const std::wstring NoSource = L"CAST(NULL AS INTEGER) source_key, CAST(NULL AS VARCHAR(64)) source_name, ";

// Expected typed-column branch for column prefix c on the dbo. table. For example, ("ec",
// "qv_export_col") selects ec_obj_key, ec_col_name and the two NULLs, and filters ec_src_table and
// ec_src_column against the doubled-quote conditions.
std::wstring Typed(const std::wstring& c, const std::wstring& columnTable)
{
    return L"SELECT " + c + L"_obj_key obj_key, " + c + L"_col_name col_name, " + NoSource + c
           + L"_src_table src_table, " + c + L"_src_column src_column FROM dbo." + columnTable + L"\nWHERE UPPER(" + c
           + L"_src_table) = " + TableCondition + L"\nAND UPPER(" + c + L"_src_column) = " + ColumnCondition;
}

// Expected mapped branch: it reaches the mapping through smt_parent_obj_key, pairs each column
// with its mapping column through smc_parent_col_key, and compares the mapping column's source
// names, not those of c.
std::wstring Mapped(const std::wstring& c, const std::wstring& columnTable)
{
    return L"SELECT " + c + L"_obj_key obj_key, " + c
           + L"_col_name col_name, smt_source_mapping_key source_key, smt_table_name source_name, smc_src_table "
             L"src_table, smc_src_column src_column FROM dbo."
           + columnTable + L"\nJOIN dbo.qv_source_mapping_tab ON " + c
           + L"_obj_key = smt_parent_obj_key\nJOIN dbo.qv_source_mapping_col ON smt_source_mapping_key = "
             L"smc_source_mapping_key\nWHERE "
           + c + L"_col_key = smc_parent_col_key\nAND UPPER(smc_src_table) = " + TableCondition
           + L"\nAND UPPER(smc_src_column) = " + ColumnCondition;
}

// Built with connect key 3. It drops load columns whose own object is named like their source
// table, and it keeps a row only when the source target's connect key, or 3 when there is no
// target, equals the load table's connect key.
const std::wstring LoadBranch =
    L"SELECT lc_obj_key obj_key, lc_col_name col_name, " + NoSource
    + L"lc_src_table src_table, lc_src_column src_column FROM dbo.qv_load_col\n"
      L"JOIN dbo.qv_load_tab ON lc_obj_key = lt_obj_key\n"
      L"LEFT JOIN dbo.qv_obj_object ON UPPER(oo_name) = UPPER(lc_src_table)\n"
      L"LEFT JOIN dbo.qv_dbc_target ON dt_target_key = oo_target_key\n"
      L"WHERE UPPER(lc_src_table) = "
    + TableCondition + L"\nAND UPPER(lc_src_column) = " + ColumnCondition
    + L"\nAND lc_obj_key NOT IN (SELECT oo_obj_key FROM dbo.qv_obj_object WHERE UPPER(oo_name) = "
      L"UPPER(lc_src_table))\nAND COALESCE(dt_connect_key, 3) = lt_connect_key";

// The generation text holds "sbtype=" and a value, and never that value followed by a digit.
std::wstring MergeCondition(const std::wstring& text, const std::wstring& concatenation)
{
    // The pattern's opening, joined with each database's string concatenation operator: + on SQL
    // Server and || elsewhere.
    const std::wstring value = L"('%sbtype=' " + concatenation + L" filter.value_option " + concatenation + L" '";
    std::wstring condition = L"ON " + text + L" LIKE " + value + L"%')";
    // One NOT LIKE per digit. For the value 5, a text holding "sbtype=50" matches '%sbtype=50%'
    // and is excluded.
    for (const wchar_t* digit : {L"0", L"1", L"2", L"3", L"4", L"5", L"6", L"7", L"8", L"9"})
        condition += L"\nAND " + text + L" NOT LIKE " + value + digit + L"%')";
    return condition;
}

// The SQL Server key query written out in full. Since the second test builds the same text with
// MergeCondition, the two checks also confirm each other. The filter derived table supplies the
// two values 'merge' and '5'.
const std::wstring MergeKeys =
    L"SELECT st_obj_key FROM dbo.qv_stage_col\nJOIN dbo.qv_stage_tab ON sc_obj_key = st_obj_key\n"
    L"INNER JOIN (SELECT 'merge' value_option UNION ALL SELECT '5' value_option) filter\n"
    L"ON LOWER(CAST(st_gen_spec AS VARCHAR(4000))) LIKE ('%sbtype=' + filter.value_option + '%')\n"
    L"AND LOWER(CAST(st_gen_spec AS VARCHAR(4000))) NOT LIKE ('%sbtype=' + filter.value_option + '0%')\n"
    L"AND LOWER(CAST(st_gen_spec AS VARCHAR(4000))) NOT LIKE ('%sbtype=' + filter.value_option + '1%')\n"
    L"AND LOWER(CAST(st_gen_spec AS VARCHAR(4000))) NOT LIKE ('%sbtype=' + filter.value_option + '2%')\n"
    L"AND LOWER(CAST(st_gen_spec AS VARCHAR(4000))) NOT LIKE ('%sbtype=' + filter.value_option + '3%')\n"
    L"AND LOWER(CAST(st_gen_spec AS VARCHAR(4000))) NOT LIKE ('%sbtype=' + filter.value_option + '4%')\n"
    L"AND LOWER(CAST(st_gen_spec AS VARCHAR(4000))) NOT LIKE ('%sbtype=' + filter.value_option + '5%')\n"
    L"AND LOWER(CAST(st_gen_spec AS VARCHAR(4000))) NOT LIKE ('%sbtype=' + filter.value_option + '6%')\n"
    L"AND LOWER(CAST(st_gen_spec AS VARCHAR(4000))) NOT LIKE ('%sbtype=' + filter.value_option + '7%')\n"
    L"AND LOWER(CAST(st_gen_spec AS VARCHAR(4000))) NOT LIKE ('%sbtype=' + filter.value_option + '8%')\n"
    L"AND LOWER(CAST(st_gen_spec AS VARCHAR(4000))) NOT LIKE ('%sbtype=' + filter.value_option + '9%')\n"
    L"WHERE UPPER(sc_src_table) = "
    + TableCondition;

// The source table condition sits in the key subquery, and the column condition compares
// sc_col_name, which is also returned as src_column.
const std::wstring MergeBranch = L"SELECT sc_obj_key obj_key, sc_col_name col_name, " + NoSource
                                 + L"sc_src_table src_table, sc_col_name src_column FROM dbo.qv_stage_col\n"
                                   L"WHERE sc_obj_key IN (\n"
                                 + MergeKeys + L"\n)\nAND UPPER(sc_col_name) = " + ColumnCondition;

// omm_name is cast to VARCHAR(64) for col_name, and the cube and measure tables are joined in the
// WHERE clause rather than by JOIN.
const std::wstring MeasureBranch = L"SELECT omm_obj_key obj_key, CAST(omm_name AS VARCHAR(64)) col_name, " + NoSource
                                   + L"om_source_table src_table, omm_source_column src_column FROM "
                                     L"dbo.qv_olap_mgp, dbo.qv_olap_mgp_mea\nWHERE om_obj_key = omm_obj_key\n"
                                     L"AND UPPER(om_source_table) = "
                                   + TableCondition + L"\nAND UPPER(omm_source_column) = " + ColumnCondition;

const std::wstring AttributeBranch = L"SELECT odas_obj_key obj_key, oda_att_name col_name, " + NoSource
                                     + L"odas_table src_table, odas_column src_column FROM "
                                       L"dbo.qv_olap_dim_att_src, dbo.qv_olap_dim_att\n"
                                       L"WHERE odas_src_key = oda_name_column_key\nAND UPPER(odas_table) = "
                                     + TableCondition + L"\nAND UPPER(odas_column) = " + ColumnCondition;

// One object type with its column prefix and column table, from which Typed or Mapped builds the
// expected branch.
struct TypedCase
{
    std::int32_t objectType;
    std::wstring prefix;
    std::wstring columnTable;
};

// The typed-column kinds in branch order; the first six can have source mappings.
const std::vector<TypedCase> TypedKinds{
    {6, L"dc", L"qv_dim_col"},     {7, L"sc", L"qv_stage_col"},  {5, L"fc", L"qv_fact_col"},
    {9, L"ac", L"qv_agg_col"},     {18, L"vc", L"qv_view_col"},  {26, L"oc", L"qv_ods_col"},
    {27, L"nc", L"qv_normal_col"}, {21, L"rc", L"qv_retro_col"}, {20, L"jc", L"qv_join_col"},
    {13, L"ec", L"qv_export_col"},
};
// Ten typed kinds, six mapped kinds, and the load, merge, measure and attribute branches make up
// the twenty that the test asserts.
const std::vector<TypedCase> MappedKinds{
    {6, L"dc", L"qv_dim_col"}, {7, L"sc", L"qv_stage_col"}, {5, L"fc", L"qv_fact_col"},
    {9, L"ac", L"qv_agg_col"}, {26, L"oc", L"qv_ods_col"},  {27, L"nc", L"qv_normal_col"},
};
} // namespace

TEST(DerivedKeyAndColumnTextTest, TheStatementHoldsTwentyBranchesInTheirOrder)
{
    auto statement = std::make_shared<RecordingStatement>();
    // Every text built in this test uses the dbo. prefix and the ";" terminator.
    auto derived = Make("SqlServer", statement);

    // The third argument, 3, is the connect key that appears in LoadBranch's COALESCE.
    EXPECT_EQ(derived->BuildLoadColumnBranch(SourceTable, SourceColumn, 3), LoadBranch);
    EXPECT_EQ(derived->BuildMergeStageKeysQuery(SourceTable), MergeKeys);
    EXPECT_EQ(derived->BuildMergeStageColumnBranch(SourceTable, SourceColumn), MergeBranch);
    EXPECT_EQ(derived->BuildOlapMeasureBranch(SourceTable, SourceColumn), MeasureBranch);
    EXPECT_EQ(derived->BuildOlapDimAttributeBranch(SourceTable, SourceColumn), AttributeBranch);
    // Written out in full for type 6, so that a fault shared by Typed and the builder cannot hide.
    EXPECT_EQ(derived->BuildTypedColumnBranch(SourceTable, SourceColumn, 6),
              L"SELECT dc_obj_key obj_key, dc_col_name col_name, CAST(NULL AS INTEGER) source_key, CAST(NULL AS "
              L"VARCHAR(64)) source_name, dc_src_table src_table, dc_src_column src_column FROM dbo.qv_dim_col\n"
              L"WHERE UPPER(dc_src_table) = UPPER('Cust''o')\nAND UPPER(dc_src_column) = UPPER('I''d')");
    EXPECT_EQ(derived->BuildSourceMappingColumnBranch(SourceTable, SourceColumn, 7),
              L"SELECT sc_obj_key obj_key, sc_col_name col_name, smt_source_mapping_key source_key, smt_table_name "
              L"source_name, smc_src_table src_table, smc_src_column src_column FROM dbo.qv_stage_col\n"
              L"JOIN dbo.qv_source_mapping_tab ON sc_obj_key = smt_parent_obj_key\n"
              L"JOIN dbo.qv_source_mapping_col ON smt_source_mapping_key = smc_source_mapping_key\n"
              L"WHERE sc_col_key = smc_parent_col_key\nAND UPPER(smc_src_table) = UPPER('Cust''o')\n"
              L"AND UPPER(smc_src_column) = UPPER('I''d')");

    // The union order is load, merge, the ten typed kinds, the six mapped kinds, measures and then
    // attributes; the expected text depends on this order.
    std::vector<std::wstring> branches{LoadBranch, MergeBranch};
    for (const TypedCase& kind : TypedKinds)
    {
        EXPECT_EQ(derived->BuildTypedColumnBranch(SourceTable, SourceColumn, kind.objectType),
                  Typed(kind.prefix, kind.columnTable));
        branches.push_back(Typed(kind.prefix, kind.columnTable));
    }
    for (const TypedCase& kind : MappedKinds)
    {
        EXPECT_EQ(derived->BuildSourceMappingColumnBranch(SourceTable, SourceColumn, kind.objectType),
                  Mapped(kind.prefix, kind.columnTable));
        branches.push_back(Mapped(kind.prefix, kind.columnTable));
    }
    branches.push_back(MeasureBranch);
    branches.push_back(AttributeBranch);
    ASSERT_EQ(branches.size(), 20u);

    std::wstring expected = L"SELECT DISTINCT oo_obj_key obj_key, oo_type_key obj_type, oo_name table_name, col_name, "
                            L"source_key, source_name, src_table, src_column FROM dbo.qv_obj_object\nJOIN\n(\n";
    // Branches are separated by a blank line, UNION ALL and a newline, and nothing precedes the
    // first branch.
    for (std::size_t i = 0; i < branches.size(); ++i)
        expected += (i == 0 ? L"" : L"\n\nUNION ALL\n") + branches[i];
    // The outer query keeps objects whose name differs from their source table. BuildQuery's
    // arguments 3, 4 and 0 become the load connect key, the group key 4 and the project key 0, and
    // with 0 the project condition always holds.
    expected += L"\n) all_columns ON oo_obj_key = obj_key\n"
                L"LEFT JOIN dbo.qv_obj_pro_map ON oo_obj_key = opm_obj_key\n"
                L"LEFT JOIN dbo.qv_pro_gro_map ON opm_project_key = pgm_project_key\n"
                L"WHERE UPPER(oo_name) <> UPPER(src_table)\n"
                L"AND (pgm_group_key = 4 OR 4 = 0)\nAND (opm_project_key = 0 OR 0 = 0);";
    // The built text must end in the SQL Server terminator.
    EXPECT_EQ(derived->BuildQuery(SourceTable, SourceColumn, 3, 4, 0), expected);
    derived->Get(SourceTable, SourceColumn, 3, 4, 0);
    // Get sends exactly the text that BuildQuery returns, as one statement.
    EXPECT_EQ(statement->texts, std::vector<std::wstring>{expected});
}

// Each database finds merge stage tables its own way; a digit after the code makes it another code, so that
// "sbtype=50" is not taken for "sbtype=5", and nothing else is asked of what follows it.
TEST(DerivedKeyAndColumnTextTest, MergeStageKeysAndLoadBranchOfEachDatabase)
{
    struct Case
    {
        std::string variant;
        std::wstring keys;
        std::wstring loadTail;
    };
    // Teradata builds its two-row filter with a FULL JOIN ON 1=0 and a COALESCE, and its second
    // value is '2' where the others have '5'. Oracle and Db2 select from their one-row system
    // tables.
    const std::vector<Case> cases{
        {"Db2",
         L"SELECT st_obj_key FROM DWH.qv_stage_col\nJOIN DWH.qv_stage_tab ON sc_obj_key = st_obj_key\n"
         L"INNER JOIN (SELECT 'merge' value_option FROM sysibm.sysdummy1 UNION ALL SELECT '5' value_option FROM "
         L"sysibm.sysdummy1) filter\n"
             + MergeCondition(L"LOWER(st_gen_spec)", L"||"),
         L"COALESCE(dt_connect_key, -1) = lt_connect_key"},
        {"Oracle",
         L"SELECT st_obj_key FROM dw.qv_stage_col\nJOIN dw.qv_stage_tab ON sc_obj_key = st_obj_key\n"
         L"INNER JOIN (SELECT 'merge' value_option FROM dual UNION ALL SELECT '5' value_option FROM dual) filter\n"
             + MergeCondition(L"LOWER(st_gen_spec)", L"||"),
         L"NVL(dt_connect_key, -1) = lt_connect_key"},
        {"SqlServer",
         L"SELECT st_obj_key FROM dbo.qv_stage_col\nJOIN dbo.qv_stage_tab ON sc_obj_key = st_obj_key\n"
         L"INNER JOIN (SELECT 'merge' value_option UNION ALL SELECT '5' value_option) filter\n"
             + MergeCondition(L"LOWER(CAST(st_gen_spec AS VARCHAR(4000)))", L"+"),
         L"COALESCE(dt_connect_key, -1) = lt_connect_key"},
        {"Teradata",
         L"SELECT st_obj_key FROM dwh.qv_stage_col\nJOIN dwh.qv_stage_tab ON sc_obj_key = st_obj_key\n"
         L"INNER JOIN (SELECT COALESCE(value1, value2) value_option FROM (SELECT 'merge' value1) filter1 FULL JOIN "
         L"(SELECT '2' value2) filter2 ON 1=0) filter\n"
             + MergeCondition(L"LOWER(CAST(st_gen_spec AS VARCHAR(4000)))", L"||"),
         L"COALESCE(dt_connect_key, -1) = lt_connect_key"},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.variant);
        auto derived = Make(c.variant, std::make_shared<RecordingStatement>());
        // An empty source table adds no WHERE clause to the key query.
        EXPECT_EQ(derived->BuildMergeStageKeysQuery(L""), c.keys);
        // A non-empty table appends the WHERE on a new line, with its quote doubled.
        EXPECT_EQ(derived->BuildMergeStageKeysQuery(L"a'b"), c.keys + L"\nWHERE UPPER(sc_src_table) = UPPER('a''b')");
        const std::wstring prefix = TextsOf(c.variant).first;
        // With an empty source table, the load branch keeps only the self-name exclusion and the
        // connect-key test. The key -1 shows up as the fallback, and Oracle spells it NVL.
        EXPECT_EQ(derived->BuildLoadColumnBranch(L"", L"x", -1),
                  L"SELECT lc_obj_key obj_key, lc_col_name col_name, " + NoSource
                      + L"lc_src_table src_table, "
                        L"lc_src_column src_column FROM "
                      + prefix + L"qv_load_col\nJOIN " + prefix + L"qv_load_tab ON lc_obj_key = lt_obj_key\nLEFT JOIN "
                      + prefix + L"qv_obj_object ON UPPER(oo_name) = UPPER(lc_src_table)\nLEFT JOIN " + prefix
                      + L"qv_dbc_target ON dt_target_key = oo_target_key\nWHERE lc_obj_key NOT IN (SELECT oo_obj_key "
                        L"FROM "
                      + prefix + L"qv_obj_object WHERE UPPER(oo_name) = UPPER(lc_src_table))\nAND " + c.loadTail);
    }
}

// An empty source table writes no source condition anywhere; a non-empty table with an empty column still
// compares the column.
TEST(DerivedKeyAndColumnTextTest, SourceConditionsOnlyForASourceTable)
{
    auto derived = Make("Oracle", std::make_shared<RecordingStatement>());
    // An empty table drops the whole WHERE, so the column argument has no effect.
    EXPECT_EQ(derived->BuildTypedColumnBranch(L"", L"ignored", 13),
              L"SELECT ec_obj_key obj_key, ec_col_name col_name, " + NoSource
                  + L"ec_src_table src_table, ec_src_column src_column FROM dw.qv_export_col");
    // A non-empty table with an empty column still compares against UPPER('').
    EXPECT_EQ(derived->BuildTypedColumnBranch(L"t", L"", 13),
              L"SELECT ec_obj_key obj_key, ec_col_name col_name, " + NoSource
                  + L"ec_src_table src_table, ec_src_column src_column FROM dw.qv_export_col\n"
                    L"WHERE UPPER(ec_src_table) = UPPER('t')\nAND UPPER(ec_src_column) = UPPER('')");
    // The mapped branch keeps the column-key pairing as its only condition.
    EXPECT_EQ(derived->BuildSourceMappingColumnBranch(L"", L"x", 27),
              L"SELECT nc_obj_key obj_key, nc_col_name col_name, smt_source_mapping_key source_key, smt_table_name "
              L"source_name, smc_src_table src_table, smc_src_column src_column FROM dw.qv_normal_col\n"
              L"JOIN dw.qv_source_mapping_tab ON nc_obj_key = smt_parent_obj_key\n"
              L"JOIN dw.qv_source_mapping_col ON smt_source_mapping_key = smc_source_mapping_key\n"
              L"WHERE nc_col_key = smc_parent_col_key");
    EXPECT_EQ(derived->BuildOlapMeasureBranch(L"", L"x"),
              L"SELECT omm_obj_key obj_key, CAST(omm_name AS VARCHAR(64)) col_name, " + NoSource
                  + L"om_source_table src_table, omm_source_column src_column FROM dw.qv_olap_mgp, "
                    L"dw.qv_olap_mgp_mea\nWHERE om_obj_key = omm_obj_key");
    EXPECT_EQ(derived->BuildOlapDimAttributeBranch(L"", L"x"),
              L"SELECT odas_obj_key obj_key, oda_att_name col_name, " + NoSource
                  + L"odas_table src_table, odas_column src_column FROM dw.qv_olap_dim_att_src, dw.qv_olap_dim_att\n"
                    L"WHERE odas_src_key = oda_name_column_key");
    // The merge branch wraps the unfiltered key query, and the column condition is dropped along
    // with the table condition.
    const std::wstring merge = derived->BuildMergeStageColumnBranch(L"", L"x");
    EXPECT_EQ(merge, L"SELECT sc_obj_key obj_key, sc_col_name col_name, " + NoSource
                         + L"sc_src_table src_table, sc_col_name src_column FROM dw.qv_stage_col\n"
                           L"WHERE sc_obj_key IN (\n"
                         + derived->BuildMergeStageKeysQuery(L"") + L"\n)");

    // With an empty table and column, no compared literal appears anywhere in the joined query.
    const std::wstring query = derived->BuildQuery(L"", L"", 1, 0, 0);
    EXPECT_EQ(query.find(L"UPPER('"), std::wstring::npos);
    EXPECT_TRUE(query.ends_with(L"\nAND (opm_project_key = 0 OR 0 = 0)")) << "no terminator on Oracle";
}
