/*
 * Runs SourceMappingParentColTableTeradata against a live repository to check how mapping data is
 * cleared from parent columns and copied onto them. It reads back the source fields of object
 * 200's columns after each call. Columns() returns one line per column key, holding the key,
 * source table, join flag, strategy and attributes.
 */
#include "../connections/RepositoryStatement.h"
#include "DaoLib/sourcemapping/SourceMappingParentColTableTeradata.h"
#include "platform/ProcessLocale.h"

#include <gtest/gtest.h>

#include <string>

using namespace Quorvelant;
using namespace Quorvelant::Dao;

namespace
{
class ParentColumnRepositoryTest : public testing::Test
{
protected:
    static void SetUpTestSuite() { Platform::InitialiseProcessLocale(); }

    std::string Columns() const
    {
        return db.repository.Query("SELECT dc_col_key, dc_src_table, dc_join_flag, dc_src_strategy, dc_attributes "
                                   "FROM qv_dim_col WHERE dc_obj_key = 200 ORDER BY 1");
    }

    RepositoryStatement db{"ParentColumnRepositoryTest"};
    SourceMappingParentColTableTeradata table{RepositoryStatement::Texts(), db.statement};
};
} // namespace

TEST_F(ParentColumnRepositoryTest, ClearingKeepsManualJoinsAndCutsTheFirstMarker)
{
    db.repository.Execute(
        "UPDATE qv_dim_col SET dc_join_flag = 'Y', dc_src_strategy = 'auto' WHERE dc_col_key = 1;"
        "UPDATE qv_dim_col SET dc_join_flag = 'Y', dc_src_strategy = 'manual', dc_attributes = 'A;MANUAL_JOIN;B;' "
        "WHERE dc_col_key = 2;"
        "UPDATE qv_dim_col SET dc_join_flag = 'Y', dc_src_strategy = 'other', dc_pre_join_source = 'elsewhere', "
        "dc_attributes = 'MANUAL_JOIN;MANUAL_JOIN;' WHERE dc_col_key = 3;");
    // Column 1 loses its strategy because it is joined with no marker. Column 2 keeps 'manual' and
    // drops its MANUAL_JOIN; entry from the middle. Column 3 keeps 'other' and loses only the
    // first of its two markers.
    EXPECT_TRUE(table.ClearParentColumnSources(6, 200));
    EXPECT_EQ(Columns(), "1||||\n2|||manual|A;B;\n3|||other|MANUAL_JOIN;");
    EXPECT_FALSE(table.ClearParentColumnSources(6, 999)) << "a parent without columns";
}

TEST_F(ParentColumnRepositoryTest, CopyWritesTheMappingOnceHoweverOftenItRuns)
{
    db.repository.Execute(
        "UPDATE qv_dim_col SET dc_src_strategy = 'own', dc_attributes = 'P;' WHERE dc_obj_key = 200;"
        "UPDATE qv_source_mapping_col SET smc_src_strategy = 'mapped', smc_attributes = 'MANUAL_JOIN;' "
        "WHERE smc_parent_col_key = 2;"
        "UPDATE qv_source_mapping_col SET smc_join_flag = 'Y', smc_src_strategy = 'joined', smc_attributes = 'X;' "
        "WHERE smc_parent_col_key = 3;");
    // Running twice checks that a second copy changes nothing: the mapping's attributes are
    // appended only when they are not already contained, so 'P;' becomes 'P;MANUAL_JOIN;' once.
    for (int run = 0; run < 2; ++run)
    {
        SCOPED_TRACE(run);
        EXPECT_TRUE(table.CopyMappingToParentColumns(6, 200, 7));
        // Column 2 keeps 'own' because its mapping carries MANUAL_JOIN; column 3 takes 'joined'
        // from its Y-flagged mapping.
        EXPECT_EQ(Columns(), "1|||own|P;\n2|load_customer|Y|own|P;MANUAL_JOIN;\n3|load_customer|Y|joined|P;X;");
    }
    EXPECT_FALSE(table.CopyMappingToParentColumns(6, 200, 99)) << "a mapping without column rows";
    EXPECT_FALSE(table.CopyMappingToParentColumns(6, 999, 7)) << "the object is not the mapping's parent";
}
