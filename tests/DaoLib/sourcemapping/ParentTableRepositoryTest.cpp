/*
 * Exercises SourceMappingParentTabTable, which copies a source mapping's settings onto the stage
 * row of its parent object and clears them again. A copy writes several rows: the stage row's
 * keys, generation spec and where clause, a 'P' attribute row with the build parameter, and the
 * 'C' row's text. It also writes template links into the 'L' row, where indicator 1 carries the
 * update template and indicator 2 the custom template. Links and Settings render these rows as
 * text so each test compares a single string.
 */
#include "../connections/RepositoryStatement.h"
#include "DaoLib/sourcemapping/SourceMappingParentTabTable.h"
#include "platform/ProcessLocale.h"
#include "tests/support/ErrorOf.h"

#include <gtest/gtest.h>

#include <string>

using namespace Quorvelant;
using namespace Quorvelant::Dao;

namespace
{
class ParentTableRepositoryTest : public testing::Test
{
protected:
    static void SetUpTestSuite() { Platform::InitialiseProcessLocale(); }

    // The stage table 500 with mapping 9 and its attribute rows.
    void SetUp() override
    {
        // Stage row 500 starts with build key 5, update key 6 and spec g0, and mapping 9 under it
        // carries spec G, where W, parameter bp and templates 41 (update) and 42 (custom).
        db.repository.Execute(
            "INSERT INTO qv_stage_tab (st_obj_key, st_table_name, st_build_key, st_update_key, st_gen_spec) VALUES "
            "(500, 'stage', 5, 6, 'g0');"
            "INSERT INTO qv_source_mapping_tab (smt_source_mapping_key, smt_parent_obj_key, smt_table_name, "
            "smt_gen_spec, smt_where) VALUES (9, 500, 'm', 'G', 'W');"
            "INSERT INTO qv_source_mapping_att (sma_source_mapping_key, sma_build_parameter, sma_autoadd_proc, "
            "sma_update_template_key, sma_custom_template_key) VALUES (9, 'bp', 'ap', 41, 42);"
            "INSERT INTO qv_source_mapping_xat (smx_source_mapping_key, smx_custom_where) VALUES (9, 'cw')");
    }

    std::string Links() const
    {
        std::string columns;
        // Each of the first six link positions becomes "indicator:value", "indicator:-" when only
        // the value is NULL, or "-" when the indicator is NULL, because || yields NULL when either
        // side is NULL.
        for (int n = 1; n <= 6; ++n)
            columns += std::string(n > 1 ? " || ',' || " : "") + "coalesce(ta_ind_" + std::to_string(n)
                       + " || ':' || coalesce(ta_val_" + std::to_string(n) + "::text, '-'), '-')";
        return db.repository.Query("SELECT " + columns
                                   + " FROM qv_table_attributes WHERE ta_obj_key = 500 AND ta_type = 'L'");
    }

    std::string Settings() const
    {
        // Each subquery gives an empty field when its attribute row or text is absent.
        return db.repository.Query(
            "SELECT st_build_key, st_update_key, st_gen_spec, st_where, (SELECT ta_text_1 || '/' || ta_text_10 FROM "
            "qv_table_attributes WHERE ta_obj_key = 500 AND ta_type = 'A'), (SELECT ta_text_4 FROM "
            "qv_table_attributes WHERE ta_obj_key = 500 AND ta_type = 'C') FROM qv_stage_tab WHERE st_obj_key = 500");
    }

    RepositoryStatement db{"ParentTableRepositoryTest"};
    SourceMappingParentTabTable table{RepositoryContext(RepositoryStatement::Texts(), DatabaseTeradata), db.statement};
};
} // namespace

TEST_F(ParentTableRepositoryTest, CopyWritesEachLinkOnceHoweverOftenItRuns)
{
    for (int run = 0; run < 2; ++run)
    {
        SCOPED_TRACE(run);
        EXPECT_TRUE(table.CopyMappingToParentTable(7, 500, 9));
        // The build and update keys become 0, the spec and where clause come from the mapping, the
        // 'A' row stays empty and the 'C' row gets the custom where cw.
        EXPECT_EQ(Settings(), "0|0|G|W||cw");
        EXPECT_EQ(db.repository.Query("SELECT ta_text_1 FROM qv_table_attributes WHERE ta_obj_key = 500 AND "
                                      "ta_type = 'P'"),
                  "bp");
        // On the second run the links are matched by indicator and rewritten rather than appended,
        // so positions 3 to 6 stay free.
        EXPECT_EQ(Links(), "1:41,2:42,-,-,-,-");
    }
    // Changing the update template must change only the value stored under indicator 1.
    db.repository.Execute("UPDATE qv_source_mapping_att SET sma_update_template_key = 43");
    EXPECT_TRUE(table.CopyMappingToParentTable(7, 500, 9));
    EXPECT_EQ(Links(), "1:43,2:42,-,-,-,-") << "the update link is replaced in its place";
    auto rows = table.GetParentTable(7, 500);
    EXPECT_EQ(rows.begin()->build_key.GetValue(), 0);
}

TEST_F(ParentTableRepositoryTest, LinksTakeTheFirstFreePositions)
{
    // The empty indicator at position 3 counts as free, so the copied links take positions 3 and
    // 4, after the existing ones.
    db.repository.Execute("INSERT INTO qv_table_attributes (ta_obj_key, ta_type, ta_ind_1, ta_val_1, ta_ind_2, "
                          "ta_val_2, ta_ind_3) VALUES (500, 'L', '3', 1, '4', 2, '')");
    EXPECT_TRUE(table.CopyMappingToParentTable(7, 500, 9));
    EXPECT_EQ(Links(), "3:1,4:2,1:41,2:42,-,-");
}

TEST_F(ParentTableRepositoryTest, CopyIsRefusedBeforeAnythingIsWritten)
{
    // Another object's table row.
    EXPECT_EQ(ErrorOf([&] { table.CopyMappingToParentTable(6, 200, 9); }),
              "Source mapping 9 belongs to object 500, not to object 200; its settings are not copied");
    // A link row without room for the links.
    std::string columns = "ta_obj_key, ta_type";
    // All twelve indicators become '3', which is neither link indicator, so no position can be
    // reused or filled.
    std::string values = "500, 'L'";
    for (int n = 1; n <= 12; ++n)
    {
        columns += ", ta_ind_" + std::to_string(n);
        values += ", '3'";
    }
    db.repository.Execute("INSERT INTO qv_table_attributes (" + columns + ") VALUES (" + values + ")");
    EXPECT_EQ(ErrorOf([&] { table.CopyMappingToParentTable(7, 500, 9); }),
              "All 12 template-link positions of object 500 are taken; the template links of source mapping 9 are "
              "not copied");
    // The stage row still holds its SetUp values, showing that the refusal came before any write.
    EXPECT_EQ(Settings(), "5|6|g0|||");
    // An unknown mapping gives false rather than an error.
    EXPECT_FALSE(table.CopyMappingToParentTable(7, 500, 99)) << "no such mapping";
}

TEST_F(ParentTableRepositoryTest, ClearTakesEverySettingEvenWithoutSomeRows)
{
    EXPECT_TRUE(table.CopyMappingToParentTable(7, 500, 9));
    // Drops the 'P' row and puts a link with indicator 4 at position 3, so the clear must cope
    // with a missing row and keep links that are not its own.
    db.repository.Execute("DELETE FROM qv_table_attributes WHERE ta_obj_key = 500 AND ta_type = 'P';"
                          "UPDATE qv_table_attributes SET ta_ind_3 = '4', ta_val_3 = 7 WHERE ta_obj_key = 500 AND "
                          "ta_type = 'L'");
    EXPECT_TRUE(table.ClearParentTableSettings(7, 500));
    EXPECT_EQ(db.repository.Query("SELECT st_build_key IS NULL, st_gen_spec IS NULL FROM qv_stage_tab WHERE "
                                  "st_obj_key = 500"),
              "t|t");
    EXPECT_EQ(db.repository.Query("SELECT count(*) FROM qv_table_attributes WHERE ta_obj_key = 500 AND ta_type IN "
                                  "('A', 'C') AND coalesce(ta_text_1, ta_text_4, ta_text_10) IS NOT NULL"),
              "0")
        << "the rows after the missing one are cleared too";
    // Links are blanked in place rather than moved, which leaves the kept link at position 3.
    EXPECT_EQ(Links(), "-,-,4:7,-,-,-") << "only update and custom links go";
    {
        auto rows = table.GetParentTable(7, 500);
        // The cleared build key reads back as NULL, not 0.
        EXPECT_EQ(*rows.begin()->build_key.GetIndicator(), SQL_NULL_DATA);
    }
    // Object 501 has no stage row, so the clear reports false and the read finds nothing.
    EXPECT_FALSE(table.ClearParentTableSettings(7, 501));
    EXPECT_TRUE(table.GetParentTable(7, 501).IsEmpty());
}
