/*
 * Runs SourceMappingColTableTeradata, and in the last test SourceMappingTabTableTeradata, against
 * a live repository and checks each call by reading the tables back through db.repository.Query.
 * The fixture hands db.statement to the table under test, so the table's SQL and the checking
 * queries work on the same data. The expected strings show the starting data: mapping 7 of object
 * 200 has column rows 2 and 3, both with source table load_customer, and dimension 200 has columns
 * 1 to 3. In every case shown, a call that writes, changes or removes no row returns false.
 */
#include "../connections/RepositoryStatement.h"
#include "DaoLib/sourcemapping/SourceMappingColTableTeradata.h"
#include "DaoLib/sourcemapping/SourceMappingTabTableTeradata.h"
#include "platform/ProcessLocale.h"
#include "rdbms/ColumnData.h"

#include <gtest/gtest.h>

#include <string>

using namespace Quorvelant;
using namespace Quorvelant::Dao;

namespace
{
class ColumnRepositoryTest : public testing::Test
{
protected:
    // Runs once before any test of the suite, so every test works under the locale that
    // Platform::InitialiseProcessLocale sets up.
    static void SetUpTestSuite() { Platform::InitialiseProcessLocale(); }

    // Mapping key, parent column key and source table of every column row, in key order.
    std::string Rows(const std::string& columns = "smc_src_table") const
    {
        // Each row comes back as one pipe-separated line, ordered by mapping key and then parent
        // column key, and an empty value shows as nothing between the pipes, as in "8|1|". The
        // columns argument is pasted into the select list, so Rows("1") just adds a constant third
        // field.
        return db.repository.Query("SELECT smc_source_mapping_key, smc_parent_col_key, " + columns
                                   + " FROM qv_source_mapping_col ORDER BY 1, 2");
    }

    // Must stay declared before columns: members are built in declaration order, and the
    // initialiser of columns takes db.statement.
    RepositoryStatement db{"ColumnRepositoryTest"};
    SourceMappingColTableTeradata columns{RepositoryStatement::Texts(), db.statement};
};

// A second mapping, 8, of the dimension 200, without column rows.
const char* const SecondMapping =
    "INSERT INTO qv_source_mapping_tab (smt_source_mapping_key, smt_parent_obj_key, smt_table_name) "
    "VALUES (8, 200, 'other')";
} // namespace

TEST_F(ColumnRepositoryTest, RowsAreInsertedForColumnsAndMappings)
{
    // Mapping 8 gives object 200 a second header, so the inserts below reach more than one
    // mapping.
    db.repository.Execute(SecondMapping);
    SourceMappingColumnTexts texts;
    texts[0] = L"O'Neil";
    // texts[0] lands in smc_src_table, as the last expectation shows; the apostrophe checks the
    // quoting, and the negative key is stored as given.
    EXPECT_TRUE(columns.InsertWithParentColKey(8, -5, texts));
    // Object type 6 reads the dimension column table, so mapping 8 gets one row with empty texts
    // for each of the columns 1, 2 and 3 of object 200.
    EXPECT_TRUE(columns.InsertForColumnsOfObject(6, 200, 8));
    EXPECT_FALSE(columns.InsertForColumnsOfObject(6, 999, 8)) << "an object without columns";
    EXPECT_EQ(Rows(), "7|2|load_customer\n7|3|load_customer\n8|-5|O'Neil\n8|1|\n8|2|\n8|3|");

    // Clears mapping 8 so that the next checks start from mapping 7's two rows only.
    db.repository.Execute("DELETE FROM qv_source_mapping_col WHERE smc_source_mapping_key = 8");
    // Adds column 4 to every mapping of parent 200, which gives 7|4 and 8|4, both with empty
    // texts.
    EXPECT_TRUE(columns.AddColumnToMappingsOfParent(200, 4));
    EXPECT_FALSE(columns.AddColumnToMappingsOfParent(100, 4)) << "a parent without mappings";
    // Copies the rows of parent column 2 under column 5 for the mappings of 200; only mapping 7
    // has a column 2 row, so only 7|5 appears, and it keeps load_customer.
    EXPECT_TRUE(columns.CopyParentColumnMappings(2, 5, 200));
    EXPECT_EQ(Rows(), "7|2|load_customer\n7|3|load_customer\n7|4|\n7|5|load_customer\n8|4|");
}

TEST_F(ColumnRepositoryTest, CopiesFollowTheColumnNamesOfTheNewParent)
{
    // The load table 100 has customer_id and name as the dimension has, under other keys.
    columns.CopyMappingColumns(6, 8, 100, 9, 7);
    // The call above copies mapping 7 into mapping 9, from type 6 to type 8 over load table 100.
    // Each row takes the key of the load column that has the same name as its old dimension
    // column, so the keys change while the copied smc_src_column values stay.
    EXPECT_EQ(db.repository.Query("SELECT smc_parent_col_key, smc_src_column FROM qv_source_mapping_col WHERE "
                                  "smc_source_mapping_key = 9 ORDER BY 1"),
              "1|customer_id\n2|name");
    // A name the new parent lacks is not copied.
    db.repository.Execute("UPDATE qv_load_col SET lc_col_name = 'nom' WHERE lc_obj_key = 100 AND lc_col_key = 2");
    // With load column 2 renamed to nom, only one of mapping 7's two rows finds a column of the
    // same name, so mapping 10 gets a single row.
    columns.CopyMappingColumns(6, 8, 100, 10, 7);
    EXPECT_EQ(db.repository.Query("SELECT count(*) FROM qv_source_mapping_col WHERE smc_source_mapping_key = 10"), "1");
}

TEST_F(ColumnRepositoryTest, QueriesFindRowsByMappingAndStrays)
{
    {
        // Row fields are wide columns and go through Rdbms::WideColumnToWString before they are
        // compared; the starting row's join flag reads N.
        auto rows = columns.GetByMappingKeyAndParentColKey(7, 3);
        ASSERT_FALSE(rows.IsEmpty());
        EXPECT_EQ(Rdbms::WideColumnToWString(rows.begin()->smc_src_column), L"name");
        EXPECT_EQ(Rdbms::WideColumnToWString(rows.begin()->smc_join_flag), L"N");
    }
    int count = 0;
    // The row set is counted by walking it, and the cast to void keeps the otherwise unused loop
    // variable from drawing a compiler warning.
    for (auto& row : columns.GetByMappingKey(7))
    {
        (void)row;
        ++count;
    }
    EXPECT_EQ(count, 2);

    // Mapping 99 has no header, and parent column 42 is no column of dimension 200, so each new
    // row is a stray of a different kind.
    db.repository.Execute("INSERT INTO qv_source_mapping_col (smc_source_mapping_key, smc_parent_col_key) VALUES "
                          "(99, 1), (7, 42)");
    // Only the row of mapping 99 lacks a header, so it is the first orphan.
    auto orphans = columns.GetOrphans();
    EXPECT_EQ(orphans.begin()->smc_source_mapping_key.GetValue(), 99);
    // Swaps the orphan result for an empty row set before the next query is opened on the same
    // statement.
    orphans = RowSet<SourceMappingColTableRow>(OpenEmptyRowSet<SourceMappingColTableRow>());
    // Types 6 and 8 name the column tables to search. Row 99 drops out because the query joins the
    // header table, which leaves (7, 42) as the only stray.
    auto strays = columns.GetWithoutParentColumn({6, 8});
    EXPECT_EQ(strays.begin()->smc_parent_col_key.GetValue(), 42) << "column 42 is no column of the dimension";
    // Advancing past the single row must reach the end.
    ++strays.begin();
    EXPECT_TRUE(strays.IsEnd());
}

TEST_F(ColumnRepositoryTest, UpdatesSetOnlyWhatIsGiven)
{
    // Only the fields that are given are written, and the others keep their stored values, as
    // smc_src_table does below.
    ISourceMappingColTable::ColumnsToUpdate values;
    values.srcColumn = L"it's";
    // docs[15] is smc_doc_16; an empty text still counts as given and is written.
    values.docs[15] = L"";
    EXPECT_TRUE(columns.UpdateColumns(7, 2, values));
    // Mapping 7 has no row 99, so nothing changes and the call returns false.
    EXPECT_FALSE(columns.UpdateColumns(7, 99, values));
    EXPECT_EQ(Rows("smc_src_table, smc_src_column, smc_doc_16"), "7|2|load_customer|it's|\n7|3|load_customer|name|");

    // Both rows of mapping 7 hold load_customer, and both are renamed, because the names are
    // compared in upper case and LOAD_CUSTOMER matches.
    EXPECT_TRUE(columns.RenameSourceTable(7, L"LOAD_CUSTOMER", L"o't"));
    EXPECT_FALSE(columns.RenameSourceTable(8, L"o't", L"x")) << "another mapping's rows stay";
    // The repeated key is accepted, and only row 3 changes.
    EXPECT_TRUE(columns.SetSourceTableForParentColumns(7, {3, 3}, L"three"));
    EXPECT_EQ(Rows(), "7|2|o't\n7|3|three");
    db.repository.Execute("UPDATE qv_source_mapping_col SET smc_src_table = '' WHERE smc_parent_col_key = 2");
    // Only rows whose source table is NULL or empty are filled, so row 3 keeps three.
    EXPECT_TRUE(columns.FillEmptySourceTable(7, L"filled'"));
    EXPECT_EQ(Rows(), "7|2|filled'\n7|3|three");
    // No empty row is left, so the second fill changes nothing and returns false.
    EXPECT_FALSE(columns.FillEmptySourceTable(7, L"again"));
    // Overwrites the source table of every row of the mapping, whether it was filled or not.
    EXPECT_TRUE(columns.SetSourceTable(7, L"all"));
    EXPECT_EQ(Rows(), "7|2|all\n7|3|all");
}

TEST_F(ColumnRepositoryTest, MergeTakesTheParentsColumnSettings)
{
    // Column 2 has no MANUAL_JOIN; marker and a pre-join source that the merge accepts, so its
    // strategy is kept. Column 3 has the marker, so its strategy is dropped and its attributes
    // become just MANUAL_JOIN;. The last statement plants values that the merge must either
    // overwrite or leave alone.
    db.repository.Execute(
        "UPDATE qv_dim_col SET dc_join_flag = 'Y', dc_attributes = 'KEEP;', dc_pre_join_source = 'dim_customer', "
        "dc_src_strategy = 'strategy', dc_transform_model = 'model' WHERE dc_obj_key = 200 AND dc_col_key = 2;"
        "UPDATE qv_dim_col SET dc_join_flag = 'Y', dc_attributes = 'KEEP;MANUAL_JOIN;', dc_src_strategy = 'lost' "
        "WHERE dc_obj_key = 200 AND dc_col_key = 3;"
        "UPDATE qv_source_mapping_col SET smc_attributes = 'old', smc_doc_1 = 'kept'");
    // Type 6 reads the columns of dimension 200 into the rows of mapping 7.
    EXPECT_TRUE(columns.MergeFromParentColumns(6, 200, 7));
    // Column 2's KEEP; holds no marker, so its attributes become empty and the planted old value
    // is gone; smc_doc_1 is not a merged column, so it still reads kept.
    EXPECT_EQ(Rows("smc_join_flag, smc_src_strategy, smc_pre_join_source, smc_attributes, smc_transform_model, "
                   "smc_doc_1"),
              "7|2|Y|strategy|dim_customer||model|kept\n7|3|Y|||MANUAL_JOIN;||kept");
    // Another table's pre-join source takes the strategy away.
    db.repository.Execute("UPDATE qv_dim_col SET dc_pre_join_source = 'other' WHERE dc_col_key = 2");
    columns.MergeFromParentColumns(6, 200, 7);
    // count of a column skips NULLs, so 0 means both rows lost their strategy: column 2 now names
    // another table's pre-join source, and column 3 still has the marker.
    EXPECT_EQ(db.repository.Query("SELECT count(smc_src_strategy) FROM qv_source_mapping_col"), "0");
    EXPECT_FALSE(columns.MergeFromParentColumns(6, 200, 8)) << "a mapping without rows";
}

TEST_F(ColumnRepositoryTest, DeletesReachOnlyTheirRows)
{
    db.repository.Execute(SecondMapping);
    db.repository.Execute("INSERT INTO qv_source_mapping_col (smc_source_mapping_key, smc_parent_col_key) VALUES "
                          "(8, 2), (8, 3)");
    // Removes parent column 2 from every mapping of object 200, here the rows 7|2 and 8|2.
    EXPECT_TRUE(columns.DeleteByParentObjectAndParentColKey(2, 200));
    // No mapping of object 100 holds a column 2 row, so nothing is deleted.
    EXPECT_FALSE(columns.DeleteByParentObjectAndParentColKey(2, 100));
    EXPECT_EQ(Rows("1"), "7|3|1\n8|3|1");
    EXPECT_TRUE(columns.DeleteByMappingKeyAndParentColKey(8, 3));
    // The row is already gone, so the repeat deletes nothing and returns false.
    EXPECT_FALSE(columns.DeleteByMappingKeyAndParentColKey(8, 3));
    EXPECT_TRUE(columns.DeleteByMappingKey(7));
    EXPECT_FALSE(columns.DeleteByMappingKey(7));
    // An empty result renders as an empty string.
    EXPECT_EQ(Rows(), "");
}

TEST_F(ColumnRepositoryTest, TableObjectSettingsAreMergedIntoTheMapping)
{
    // The stage row of object 500 gives gen spec g and where w, and its P row gives build
    // parameter bp and gen spec extension e1. In the L row, slot 4 is the lowest with indicator 1,
    // so the update template key is 44 and not 99. Slot 2 is the only slot with indicator 2, which
    // gives custom template key 22, and indicator 3 in slot 10 is ignored. The build and update
    // keys 5 and 6 must come back as 0.
    db.repository.Execute(
        "INSERT INTO qv_stage_tab (st_obj_key, st_table_name, st_gen_spec, st_where) VALUES (500, 'stage', 'g', "
        "'w');"
        "INSERT INTO qv_table_attributes (ta_obj_key, ta_type, ta_text_1, ta_text_6) VALUES (500, 'P', 'bp', 'e1');"
        "INSERT INTO qv_table_attributes (ta_obj_key, ta_type, ta_ind_2, ta_val_2, ta_ind_4, ta_val_4, ta_ind_9, "
        "ta_val_9, ta_ind_10, ta_val_10) VALUES (500, 'L', '2', 22, '1', 44, '1', 99, '3', 33);"
        "UPDATE qv_source_mapping_tab SET smt_build_key = 5, smt_update_key = 6");
    SourceMappingTabTableTeradata headers(RepositoryStatement::Texts(), db.statement);
    // The second run finds the attribute rows made by the first and must update them rather than
    // add more.
    for (int run = 0; run < 2; ++run)
    {
        SCOPED_TRACE(run);
        // Type 7 reads the stage table row of object 500 into mapping 7.
        EXPECT_TRUE(headers.CopyAttributesFromTableObject(7, 500, 7));
        EXPECT_EQ(db.repository.Query("SELECT smt_build_key, smt_update_key, smt_gen_spec, smt_where FROM "
                                      "qv_source_mapping_tab WHERE smt_source_mapping_key = 7"),
                  "0|0|g|w");
        // No A row exists, so autoadd_1 is empty.
        EXPECT_EQ(db.repository.Query("SELECT sma_source_mapping_key, sma_build_parameter, sma_gen_spec_extend_1, "
                                      "sma_autoadd_1, sma_update_template_key, sma_custom_template_key FROM "
                                      "qv_source_mapping_att"),
                  "7|bp|e1||44|22");
        // No C row exists, so the xat row is made with a NULL custom gen spec.
        EXPECT_EQ(db.repository.Query("SELECT smx_source_mapping_key, smx_custom_gen_spec IS NULL FROM "
                                      "qv_source_mapping_xat"),
                  "7|t");
    }
    // No mapping header, or no object header: false, and no attribute row is made.
    EXPECT_FALSE(headers.CopyAttributesFromTableObject(7, 500, 999));
    EXPECT_FALSE(headers.CopyAttributesFromTableObject(7, 501, 7));
    // One row after two runs and two failed calls: the repeat updated the row, and the failures
    // inserted nothing.
    EXPECT_EQ(db.repository.Query("SELECT count(*) FROM qv_source_mapping_att"), "1");
}
