/*
 * Checks the parent-join lookups of source mappings and the mapping list join against a live
 * repository database. Each test writes its own rows through db.repository, then calls
 * SourceMappingParentJoin or SourceMappingListJoin on the same statement. It reads the outcome
 * back either as returned rows or by a direct query. The assertions expect the repository to
 * already hold mapping 7 under object 200 (dim_customer, type 6), with short name dcsrc and
 * columns fed from load_customer.
 */
#include "../connections/RepositoryStatement.h"
#include "DaoLib/sourcemapping/SourceMappingListJoin.h"
#include "DaoLib/sourcemapping/SourceMappingParentJoin.h"
#include "platform/ProcessLocale.h"
#include "rdbms/ColumnData.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

using namespace Quorvelant;
using namespace Quorvelant::Dao;

namespace
{
class ParentJoinRepositoryTest : public testing::Test
{
protected:
    // Runs once, before the suite's first fixture is built, so every repository call and
    // wide-string conversion sees the process locale.
    static void SetUpTestSuite() { Platform::InitialiseProcessLocale(); }

    RepositoryStatement db{"ParentJoinRepositoryTest"};
    // Declared after db because members are initialised in declaration order and this member reads
    // db.statement.
    SourceMappingParentJoin parents{RepositoryStatement::Texts(), db.statement};
};

// Takes the row set by value and returns the mapping keys in fetch order, so the equality checks
// below also fix the order.
std::vector<std::int32_t> Keys(RowSet<SourceMappingParentJoinRow> rows)
{
    std::vector<std::int32_t> keys;
    for (auto& row : rows)
        keys.push_back(row.smt_source_mapping_key.GetValue());
    return keys;
}
} // namespace

TEST_F(ParentJoinRepositoryTest, ParentsAreFoundAndColumnsAddedToEveryMapping)
{
    // Together with mapping 7 these give parent 200 three mappings, which the size check further
    // down relies on.
    db.repository.Execute("INSERT INTO qv_source_mapping_tab (smt_source_mapping_key, smt_parent_obj_key, "
                          "smt_table_name) VALUES (8, 200, 'second'), (9, 200, 'third')");
    // Parent column 9 is added to all three mappings of 200, but only mapping 8 receives the
    // source table and column, and the apostrophe must survive quoting.
    EXPECT_TRUE(parents.AddColumnToAllMappings(8, 200, 9, L"CUST'S", L"id"));
    // The call returns false because no row is inserted.
    EXPECT_FALSE(parents.AddColumnToAllMappings(8, 100, 9, L"x", L"y")) << "a parent without mappings";
    // Mappings 7 and 9 get the new column with empty source fields.
    EXPECT_EQ(db.repository.Query("SELECT smc_source_mapping_key, smc_src_table, smc_src_column FROM "
                                  "qv_source_mapping_col WHERE smc_parent_col_key = 9 ORDER BY 1"),
              "7||\n8|CUST'S|id\n9||");
    {
        // The block ends this row set before the next lookups run on the same statement.
        auto rows = parents.GetParentByMappingKey(7);
        EXPECT_EQ(Rdbms::WideColumnToWString(rows.begin()->oo_name), L"dim_customer");
        EXPECT_EQ(rows.begin()->oo_type_key.GetValue(), 6);
    }
    EXPECT_EQ(Keys(parents.GetParentByTableName(L"second")), std::vector<std::int32_t>{8});
    EXPECT_EQ(Keys(parents.GetParentByShortName(L"dcsrc")), std::vector<std::int32_t>{7});
    EXPECT_EQ(Keys(parents.GetParentByParentObjKey(200)).size(), 3U);
    // Both of mapping 7's columns come from load_customer: the mapping once.
    db.repository.Execute("UPDATE qv_source_mapping_col SET smc_src_column = 'ID' WHERE smc_source_mapping_key = 7");
    // The lookup upper-cases both sides and selects DISTINCT, so 'LOAD_customer' and 'id' still
    // match and mapping 7 is returned once although two of its columns match.
    EXPECT_EQ(Keys(parents.GetParentsBySourceColumn(L"LOAD_customer", L"id")), std::vector<std::int32_t>{7});
}

TEST_F(ParentJoinRepositoryTest, ListShowsProceduresScriptsAndTheirModifiedFlags)
{
    db.repository.Execute(
        "INSERT INTO qv_pro_header (ph_obj_key, ph_name, ph_created, ph_updated) VALUES (50, 'update_proc', "
        "'2024-01-01', '2024-01-01');"
        "INSERT INTO qv_scr_header (sh_obj_key, sh_name, sh_created, sh_updated) VALUES (60, 'build_script', "
        "'2024-01-01', '2024-01-01');"
        "INSERT INTO qv_tem_header (th_obj_key, th_name) VALUES (70, 'custom_template');"
        "INSERT INTO qv_source_mapping_att (sma_source_mapping_key, sma_custom_template_key) VALUES (7, 70);"
        "UPDATE qv_source_mapping_tab SET smt_update_key = 50, smt_build_key = 60;"
        "INSERT INTO qv_obj_pro_map (opm_project_key, opm_obj_key) VALUES (3, 200);"
        "INSERT INTO qv_pro_gro_map (pgm_group_key, pgm_project_key) VALUES (2, 3)");
    // Built with the Teradata context, so its statements end with a semicolon.
    SourceMappingListJoin list(RepositoryContext(RepositoryStatement::Texts(), DatabaseTeradata), db.statement);
    // The list runs once unfiltered and once filtered by type 6, group 2 and project 3, which the
    // inserted project and group rows satisfy; both runs must return mapping 7 first.
    for (const auto& [objectType, group, project] : {std::tuple{0, 0, 0}, std::tuple{6, 2, 3}})
    {
        SCOPED_TRACE(objectType);
        auto rows = list.List(objectType, group, project);
        SourceMappingListJoinRow& row = *rows.begin();
        EXPECT_EQ(row.smt_source_mapping_key.GetValue(), 7);
        EXPECT_EQ(Rdbms::WideColumnToWString(row.dt_name), L"dw_target");
        EXPECT_EQ(Rdbms::WideColumnToWString(row.up_name), L"update_proc");
        EXPECT_EQ(Rdbms::WideColumnToWString(row.up_modified), L"Y") << "equal times count for a procedure";
        EXPECT_EQ(Rdbms::WideColumnToWString(row.bs_name), L"build_script");
        EXPECT_EQ(Rdbms::WideColumnToWString(row.bs_modified), L"N") << "but not for a script";
        EXPECT_EQ(Rdbms::WideColumnToWString(row.bst_name), L"custom_template");
        // Update key 50 names a procedure, not a script, so the script side of the left join stays
        // empty.
        EXPECT_TRUE(row.us_name.IsNull());
    }
    // Object type 8 and group 9 match none of the rows, so both lists are empty.
    EXPECT_TRUE(list.List(8, 0, 0).IsEmpty());
    EXPECT_TRUE(list.List(0, 9, 0).IsEmpty());
}
